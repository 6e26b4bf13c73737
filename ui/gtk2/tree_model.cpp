/*
 * Implements GTK's tree model interface over a ModelSource, storing no rows of its own. An
 * iterator carries the source's row handle and the model's stamp; Row checks and unpacks it, and
 * Point packs the next one. Null stands for the root as a parent and for the absence of a row as a
 * result. The Emit functions tell views about changes, and once DetachModel has cleared the source
 * the model answers as if it were empty.
 */
#include "ui/gtk2/tree_model.h"

namespace kavrino::ui::gtk2 {

namespace {

struct KavrinoModel {
  // Must stay the first member, since GObject treats a pointer to the instance as a pointer to its
  // parent.
  GObject parent;
  const ModelSource* source;
  gint stamp;
  gboolean listOnly;
};

struct KavrinoModelClass {
  GObjectClass parent;
};

KavrinoModel* Self(GtkTreeModel* model) {
  return reinterpret_cast<KavrinoModel*>(model);
}

// Gives null for a null iterator, a detached model or a stamp from another model, so callers need
// only test the handle.
void* Row(GtkTreeModel* model, GtkTreeIter* iter) {
  KavrinoModel* self = Self(model);
  if (!iter || !self->source || iter->stamp != self->stamp) return nullptr;
  return iter->user_data;
}

gboolean Point(GtkTreeModel* model, GtkTreeIter* iter, void* row) {
  // Stamps are counted up from 1, so 0 marks an iterator that Row will refuse.
  iter->stamp = row ? Self(model)->stamp : 0;
  iter->user_data = row;
  iter->user_data2 = iter->user_data3 = nullptr;
  return row != nullptr;
}

GtkTreeModelFlags GetFlags(GtkTreeModel* model) {
  return Self(model)->listOnly ? GTK_TREE_MODEL_LIST_ONLY : GtkTreeModelFlags(0);
}

gint GetNColumns(GtkTreeModel* model) {
  const ModelSource* source = Self(model)->source;
  return source ? source->Columns() : 0;
}

GType GetColumnType(GtkTreeModel* model, gint column) {
  const ModelSource* source = Self(model)->source;
  return source ? source->ColumnType(column) : G_TYPE_STRING;
}

gboolean GetIter(GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) {
  const ModelSource* source = Self(model)->source;
  void* row = nullptr;
  gint depth = gtk_tree_path_get_depth(path);
  gint* indices = gtk_tree_path_get_indices(path);
  // Path 2:0 asks for child 2 of the root, then for child 0 of that row. A missing step stops the
  // walk, and an empty path yields no iterator.
  for (gint i = 0; source && i < depth; ++i) {
    row = source->Child(row, indices[i]);
    if (!row) break;
  }
  return Point(model, iter, source ? row : nullptr);
}

GtkTreePath* GetPath(GtkTreeModel* model, GtkTreeIter* iter) {
  return PathOf(model, Row(model, iter));
}

void GetValue(GtkTreeModel* model, GtkTreeIter* iter, gint column, GValue* value) {
  // Initialized even when the row turns out invalid, because the caller unsets the value
  // afterwards.
  g_value_init(value, GetColumnType(model, column));
  if (void* row = Row(model, iter)) Self(model)->source->Value(row, column, value);
}

gboolean IterNext(GtkTreeModel* model, GtkTreeIter* iter) {
  void* row = Row(model, iter);
  if (!row) return Point(model, iter, nullptr);
  const ModelSource* source = Self(model)->source;
  // The next sibling is looked up through parent and index, so the source must return null from
  // Child for an index past the end.
  return Point(model, iter, source->Child(source->Parent(row), source->Index(row) + 1));
}

gboolean IterNthChild(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n) {
  void* p = Row(model, parent);
  const ModelSource* source = Self(model)->source;
  // A null parent means the root, but a parent that Row refused also gives null; without this test
  // a stale iterator would list the top-level rows.
  if (!source || (parent && !p)) return Point(model, iter, nullptr);
  return Point(model, iter, source->Child(p, n));
}

gboolean IterChildren(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent) {
  return IterNthChild(model, iter, parent, 0);
}

gboolean IterHasChild(GtkTreeModel* model, GtkTreeIter* iter) {
  void* row = Row(model, iter);
  return row && Self(model)->source->HasChildren(row);
}

gint IterNChildren(GtkTreeModel* model, GtkTreeIter* iter) {
  const ModelSource* source = Self(model)->source;
  if (!source) return 0;
  // GTK passes a null iterator to count the top-level rows.
  if (!iter) return source->ChildCount(nullptr);
  void* row = Row(model, iter);
  return row ? source->ChildCount(row) : 0;
}

gboolean IterParent(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* child) {
  void* row = Row(model, child);
  return Point(model, iter, row ? Self(model)->source->Parent(row) : nullptr);
}

void InitInterface(gpointer g, gpointer) {
  auto* iface = static_cast<GtkTreeModelIface*>(g);
  iface->get_flags = GetFlags;
  iface->get_n_columns = GetNColumns;
  iface->get_column_type = GetColumnType;
  iface->get_iter = GetIter;
  iface->get_path = GetPath;
  iface->get_value = GetValue;
  iface->iter_next = IterNext;
  iface->iter_children = IterChildren;
  iface->iter_has_child = IterHasChild;
  iface->iter_n_children = IterNChildren;
  iface->iter_nth_child = IterNthChild;
  iface->iter_parent = IterParent;
}

GType ModelType() {
  // The static initializer runs once, as a type name can be registered only once; the interface is
  // added before any instance exists.
  static GType type = [] {
    GTypeInfo info{};
    info.class_size = sizeof(KavrinoModelClass);
    info.instance_size = sizeof(KavrinoModel);
    GType t = g_type_register_static(G_TYPE_OBJECT, "KavrinoModel", &info, GTypeFlags(0));
    GInterfaceInfo tree{};
    tree.interface_init = InitInterface;
    g_type_add_interface_static(t, GTK_TYPE_TREE_MODEL, &tree);
    return t;
  }();
  return type;
}

}  // namespace

// The caller owns the returned reference. The source is only borrowed, so it must outlive the
// model or be removed with DetachModel.
GtkTreeModel* NewModel(const ModelSource& source, bool listOnly) {
  static gint stamps = 0;
  auto* self = static_cast<KavrinoModel*>(g_object_new(ModelType(), nullptr));
  self->source = &source;
  self->stamp = ++stamps;
  self->listOnly = listOnly;
  return GTK_TREE_MODEL(self);
}

void DetachModel(GtkTreeModel* model) {
  Self(model)->source = nullptr;
}

void* RowOf(GtkTreeModel* model, GtkTreeIter* iter) {
  return Row(model, iter);
}

GtkTreeIter IterOf(GtkTreeModel* model, void* row) {
  GtkTreeIter iter;
  Point(model, &iter, row);
  return iter;
}

GtkTreePath* PathOf(GtkTreeModel* model, void* row) {
  GtkTreePath* path = gtk_tree_path_new();
  const ModelSource* source = Self(model)->source;
  // Climbs to the root and prepends on the way: child 0 of top-level row 2 gives 0, then 2:0. A
  // null row leaves the path empty, and the caller frees it.
  for (; source && row; row = source->Parent(row))
    gtk_tree_path_prepend_index(path, source->Index(row));
  return path;
}

// Call this after the source contains the row, since path and iterator are read from it and views
// query it during the signal.
void EmitInserted(GtkTreeModel* model, void* row) {
  GtkTreeIter iter = IterOf(model, row);
  GtkTreePath* path = PathOf(model, row);
  gtk_tree_model_row_inserted(model, path, &iter);
  gtk_tree_path_free(path);
}

void EmitDeleted(GtkTreeModel* model, void* parent, int index) {
  // The deleted row can no longer be asked for its path, so it is built from the parent and the
  // former index; a null parent leaves just the index.
  GtkTreePath* path = PathOf(model, parent);
  gtk_tree_path_append_index(path, index);
  gtk_tree_model_row_deleted(model, path);
  gtk_tree_path_free(path);
}

void EmitChanged(GtkTreeModel* model, void* row) {
  GtkTreeIter iter = IterOf(model, row);
  GtkTreePath* path = PathOf(model, row);
  gtk_tree_model_row_changed(model, path, &iter);
  gtk_tree_path_free(path);
}

void EmitHasChildToggled(GtkTreeModel* model, void* row) {
  GtkTreeIter iter = IterOf(model, row);
  GtkTreePath* path = PathOf(model, row);
  gtk_tree_model_row_has_child_toggled(model, path, &iter);
  gtk_tree_path_free(path);
}

}  // namespace kavrino::ui::gtk2
