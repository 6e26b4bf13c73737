-- The fixture knowledge bases of the db tests.
-- kb: the main one. kb2: another knowledge base with other dictionaries and no "Interaction"
-- entity. kb_broken: kb without the interaction_type and index_interaction_link tables.
--
-- Network of kb (proteins P1..P4 of type 1, gene G1 of type 2, interactions of type 9):
--   I1 P1-P2 binding DBA       I2 P2-P3 binding DBA      I3 P3->P4 regulation DBB
--   I4 P1,P2,P4 binding DBB    I5 P2-P4 binding DBA      I6 P4-G1 binding DBA
--   I7 has no row in interaction and no participant.
-- Species: P1, P2, P3 human; P4 none; G1 mouse.
CREATE DATABASE kb CHARACTER SET latin1;
USE kb;
CREATE TABLE entity (Id INT PRIMARY KEY, Name VARCHAR(64), Active TINYINT);
CREATE TABLE component (ComponentId INT, ComponentType INT, Name VARCHAR(255),
  PRIMARY KEY (ComponentId, ComponentType));
CREATE TABLE component_synonym (ComponentId INT, ComponentType INT, Synonym VARCHAR(255),
  KEY (ComponentId, ComponentType), KEY (Synonym));
CREATE TABLE component_species (ComponentId INT, ComponentType INT, SpeciesId INT,
  KEY (ComponentId, ComponentType));
CREATE TABLE component_species_all (componentId INT, componentType INT, SpeciesId INT NULL,
  KEY (componentId, componentType));
CREATE TABLE component_species_name (ComponentId INT, ComponentType INT, SpeciesId INT,
  ScientificName VARCHAR(255), KEY (ComponentId, ComponentType));
CREATE TABLE species (Id INT PRIMARY KEY, ScientificName VARCHAR(255));
CREATE TABLE link (Id VARCHAR(64), ComponentId INT, ComponentType INT, DatabaseId INT,
  KEY (Id), KEY (ComponentId, ComponentType));
CREATE TABLE dbases (Id INT PRIMARY KEY, Name VARCHAR(64), wwwLink VARCHAR(255) NULL,
  XrefName VARCHAR(32) NULL, interaction_db TINYINT);
CREATE TABLE interaction_type (Id INT PRIMARY KEY, Name VARCHAR(64));
CREATE TABLE interaction (Id INT PRIMARY KEY, TypeId INT, ComponentType INT, Intertant_count INT);
CREATE TABLE interaction_concern (InteractionId INT, ComponentId INT, ComponentType INT,
  DirectionId INT, RoleId INT, KEY (InteractionId), KEY (ComponentId, ComponentType));
CREATE TABLE interaction_concern_direction (Id INT PRIMARY KEY, Direction INT, Color VARCHAR(16),
  Width DOUBLE, Style INT, ArrowType VARCHAR(4));
CREATE TABLE interaction_concern_role (Id INT PRIMARY KEY, Name VARCHAR(64));
CREATE TABLE interaction_sentence (InteractionId INT, PubMedID VARCHAR(16), Sentence TEXT,
  KEY (InteractionId));
CREATE TABLE index_interaction_concern (Id INT PRIMARY KEY, ComponentId1 INT, ComponentType1 INT,
  ComponentId2 INT, ComponentType2 INT, KEY (ComponentId1, ComponentType1));
CREATE TABLE index_interaction_concern_interaction (Id INT, InteractionId INT, KEY (Id));
CREATE TABLE index_interaction_link (InteractionId INT, DatabaseId INT, KEY (InteractionId));

INSERT INTO entity VALUES (1,'Protein',1),(2,'Gene',1),(3,'Species',1),(4,'Obsolete',0),
  (9,'Interaction',1);
INSERT INTO interaction_type VALUES (1,'binding'),(2,'regulation'),(3,'activation');
INSERT INTO dbases VALUES (1,'DBA','http://a/%s',NULL,1),(2,'DBB',NULL,NULL,1),
  (3,'PubMed','http://pm/%s','PMID',0);
INSERT INTO species VALUES (501,'Homo sapiens'),(502,'Mus musculus');
INSERT INTO component VALUES (101,1,'P1'),(102,1,'P2'),(103,1,'P3'),(104,1,'P4'),(201,2,'G1'),
  (501,3,'Homo sapiens'),(502,3,'Mus musculus'),
  (1001,9,'I1'),(1002,9,'I2'),(1003,9,'I3'),(1004,9,'I4'),(1005,9,'I5'),(1006,9,'I6'),
  (1007,9,NULL);
INSERT INTO component_synonym VALUES (101,1,'P1'),(101,1,'p1alias'),(102,1,'P2'),(103,1,'P3'),
  (104,1,'P4'),(201,2,'G1'),(501,3,'human'),(501,3,'Homo sapiens'),(502,3,'mouse');
INSERT INTO component_species VALUES (101,1,501),(102,1,501),(103,1,501),(201,2,502);
INSERT INTO component_species_all VALUES (101,1,501),(102,1,501),(103,1,501),(104,1,NULL),
  (201,2,502);
INSERT INTO component_species_name VALUES (101,1,501,'Homo sapiens'),(102,1,501,'Homo sapiens'),
  (103,1,501,'Homo sapiens'),(201,2,502,'Mus musculus');
-- P3's identifier in DBA holds a quote, a semicolon and a backslash.
INSERT INTO link VALUES ('UP-P1',101,1,1),('Q''1;x\\',103,1,1),('P3ACC',103,1,2),(NULL,104,1,2),
  ('i1a',1001,9,1),('i1b',1001,9,1),('i1c',1001,9,2),('i1d',1001,9,2),('i1e',1001,9,1),
  ('i1f',1001,9,2),('i2a',1002,9,1),
  ('i6a',1006,9,1),('i6b',1006,9,1),('i6c',1006,9,1),('i6d',1006,9,1),('i6e',1006,9,1),
  ('i6f',1006,9,1),('i6g',1006,9,1),('i6h',1006,9,1),('i6i',1006,9,1),('i6j',1006,9,1),
  ('i6k',1006,9,1),('i6l',1006,9,1);
INSERT INTO interaction VALUES (1001,1,9,2),(1002,1,9,2),(1003,2,9,2),(1004,1,9,3),(1005,1,9,2),
  (1006,1,9,2);
INSERT INTO index_interaction_link VALUES (1001,1),(1002,1),(1003,2),(1004,2),(1005,1),(1006,1);
INSERT INTO interaction_concern_direction VALUES (1,0,'000000',1.0,65535,'-'),
  (2,1,'FF8000',2.5,255,'->'),(3,-1,'zz0000',1.0,65535,'-|'),(4,0,'00ff00',3,61680,'<>'),
  (5,0,'0000FF',1.5,65535,'=>');
INSERT INTO interaction_concern_role VALUES (1,'participant'),(2,'source'),(3,'target');
INSERT INTO interaction_concern VALUES (1001,101,1,1,1),(1001,102,1,1,1),(1002,102,1,4,1),
  (1002,103,1,1,1),(1003,103,1,2,2),(1003,104,1,3,3),(1004,101,1,1,1),(1004,102,1,1,1),
  (1004,104,1,1,1),(1005,102,1,1,1),(1005,104,1,5,1),(1006,104,1,1,1),(1006,201,2,1,1);
INSERT INTO interaction_sentence VALUES (1001,'111','P1 binds P2'),(1001,'222','P1 and P2 again'),
  (1002,NULL,'P2 binds P3');
INSERT INTO index_interaction_concern VALUES (1,101,1,102,1),(2,102,1,101,1),(3,102,1,103,1),
  (4,103,1,102,1),(5,103,1,104,1),(6,104,1,103,1),(7,101,1,104,1),(8,104,1,101,1),
  (9,102,1,104,1),(10,104,1,102,1),(11,104,1,201,2),(12,201,2,104,1);
INSERT INTO index_interaction_concern_interaction VALUES (1,1001),(1,1004),(2,1001),(2,1004),
  (3,1002),(4,1002),(5,1003),(6,1003),(7,1004),(8,1004),(9,1004),(9,1005),(10,1004),(10,1005),
  (11,1006),(12,1006);

CREATE DATABASE kb2 CHARACTER SET utf8mb4;
USE kb2;
CREATE TABLE entity (Id INT PRIMARY KEY, Name VARCHAR(64), Active TINYINT);
CREATE TABLE interaction_type (Id INT PRIMARY KEY, Name VARCHAR(64));
CREATE TABLE dbases (Id INT PRIMARY KEY, Name VARCHAR(64), wwwLink VARCHAR(255) NULL,
  XrefName VARCHAR(32) NULL, interaction_db TINYINT);
INSERT INTO entity VALUES (5,'Metabolite',1),(1,'Protein',1);
INSERT INTO interaction_type VALUES (7,'transport');
INSERT INTO dbases VALUES (8,'Other','http://o/%s','PMID',0);

CREATE DATABASE kb_broken CHARACTER SET latin1;
USE kb_broken;
CREATE TABLE entity AS SELECT * FROM kb.entity;
CREATE TABLE dbases AS SELECT * FROM kb.dbases;
CREATE TABLE component AS SELECT * FROM kb.component;
CREATE TABLE link AS SELECT * FROM kb.link;
CREATE TABLE index_interaction_concern AS SELECT * FROM kb.index_interaction_concern;
CREATE TABLE index_interaction_concern_interaction
  AS SELECT * FROM kb.index_interaction_concern_interaction;
CREATE TABLE interaction AS SELECT * FROM kb.interaction;
CREATE TABLE component_species_all AS SELECT * FROM kb.component_species_all;

-- kb_gated: kb seen through views; reading index_interaction_concern or component_synonym
-- waits while another session holds the user lock 'kavrino-gate', so that a test can hold a
-- query or a load inside a statement.
CREATE DATABASE kb_gated CHARACTER SET latin1;
USE kb_gated;
CREATE VIEW entity AS SELECT * FROM kb.entity;
CREATE VIEW component AS SELECT * FROM kb.component;
CREATE VIEW component_synonym AS SELECT * FROM kb.component_synonym
  WHERE GET_LOCK('kavrino-gate', 60) AND RELEASE_LOCK('kavrino-gate');
CREATE VIEW component_species AS SELECT * FROM kb.component_species;
CREATE VIEW component_species_all AS SELECT * FROM kb.component_species_all;
CREATE VIEW component_species_name AS SELECT * FROM kb.component_species_name;
CREATE VIEW species AS SELECT * FROM kb.species;
CREATE VIEW link AS SELECT * FROM kb.link;
CREATE VIEW dbases AS SELECT * FROM kb.dbases;
CREATE VIEW interaction_type AS SELECT * FROM kb.interaction_type;
CREATE VIEW interaction AS SELECT * FROM kb.interaction;
CREATE VIEW interaction_concern AS SELECT * FROM kb.interaction_concern;
CREATE VIEW interaction_concern_direction AS SELECT * FROM kb.interaction_concern_direction;
CREATE VIEW interaction_concern_role AS SELECT * FROM kb.interaction_concern_role;
CREATE VIEW interaction_sentence AS SELECT * FROM kb.interaction_sentence;
CREATE VIEW index_interaction_concern AS SELECT * FROM kb.index_interaction_concern
  WHERE GET_LOCK('kavrino-gate', 60) AND RELEASE_LOCK('kavrino-gate');
CREATE VIEW index_interaction_concern_interaction
  AS SELECT * FROM kb.index_interaction_concern_interaction;
CREATE VIEW index_interaction_link AS SELECT * FROM kb.index_interaction_link;
