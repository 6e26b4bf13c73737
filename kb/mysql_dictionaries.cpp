/*
 * Reads the dictionaries from the database into a TInitData and stores them for the program.
 * ReadInitInfoFromDB fills the fields one statement at a time and lets TDbError escape, so what
 * was read before a failure stays in the caller's object. ReadInitInfo owns that object and
 * catches the error.
 */
#include <iostream>

#include "kb/mysql_data_module.h"
#include "model/log.h"

namespace kavrino {

namespace {

std::vector<TInitData::TIdName> IdNames(TDbConnection& db, std::string_view sql) {
  TDbResult rows = db.Query(sql);
  // The vector is sized from the row count, so one Next per item lands on one row each and needs
  // no end test.
  std::vector<TInitData::TIdName> items(std::size_t(rows.RowCount()));
  const int id = rows.FieldIndex("Id"), name = rows.FieldIndex("Name");
  for (auto& item : items) {
    rows.Next();
    item = {rows.Integer(id), std::string(rows.Text(name))};
  }
  return items;
}

}  // namespace

void TMySQL::ReadInitInfoFromDB(TInitData& data) {
  {
    TDbResult rows = db_.Query("SELECT d.wwwLink FROM dbases d WHERE d.XrefName='PMID';");
    if (rows.Next()) data.C_PubMed_www = rows.Text(0);
  }
  {
    TDbResult rows = db_.Query("SELECT Id FROM entity WHERE Name=:Pn;", {{"Pn", "Interaction"}});
    // -1 stands for a missing Interaction row or a null Id.
    data.C_InteractionId = rows.Next() && !rows.IsNull(0) ? rows.Integer(0) : -1;
  }
  data.C_Entity = IdNames(db_, "SELECT Id, Name FROM entity WHERE active=1;");
  data.C_InteractionType = IdNames(db_, "SELECT Id, Name FROM interaction_type ORDER BY Name;");
  {
    TDbResult rows = db_.Query("SELECT Id, Name, wwwLink FROM dbases ORDER BY Name;");
    data.C_Databases.resize(std::size_t(rows.RowCount()));
    for (auto& item : data.C_Databases) {
      rows.Next();
      item = {rows.Integer(0), std::string(rows.Text(1)), std::string(rows.Text(2))};
    }
  }
  data.C_InteractionDatabases =
      IdNames(db_, "SELECT d.Id, d.Name FROM dbases d WHERE interaction_db=1 ORDER BY d.Name;");
}

bool TMySQL::ReadInitInfo() {
  TInitData data;
  bool complete = true;
  try {
    ReadInitInfoFromDB(data);
  } catch (const TDbError& e) {
    Log("Exception:TDbError");
    Log(e.what());
    std::cout << "Procedure: LoadInitInfo" << std::endl;
    complete = false;
  }
  // Reached after a failure as well; fields not yet read keep their initial values from TInitData.
  StoreInitInfo(data);
  return complete;
}

}  // namespace kavrino
