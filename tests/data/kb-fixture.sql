-- The fixture knowledge bases of the db tests.
-- kb: the main one. kb2: another knowledge base with other dictionaries and no "Interaction"
-- entity. kb_broken: kb without the interaction_type and index_interaction_link tables.
--
-- Network of kb (proteins P1..P4 of type 1, gene G1 of type 2, interactions of type 9):
--   I1 P1-P2 binding DBA       I2 P2-P3 binding DBA      I3 P3->P4 regulation DBB
--   I4 P1,P2,P4 binding DBB    I5 P2-P4 binding DBA      I6 P4-G1 binding DBA
--   I7 has no row in interaction and no participant.
-- Species: P1, P2, P3 human; P4 none; G1 mouse.
--
-- Two more corners for the pathway queries, joined to nothing above:
--   regulations in DBB, all directed: J1 Q1->Q2, J2 Q2->Q3, J3 Q3->Q4, J4 Q4->Q1, J5 Q1->G2,
--   J6 G2->Q3, J7 Q1->Q5, J8 Q5->Q3, J9 Q3->Q6, J10 Q6->Q7 (Q* proteins, G2 a gene; Q4 has
--   no species, Q5 is mouse, the others human);
--   bindings in DBA: K1 R1-R2, K2 R2-R3-R4, K3 R3-R5, K4 R4-R5 (R* human proteins).
-- The directed pair index index_path_interaction_concern holds I3 and J1..J10.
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
CREATE TABLE index_path_interaction_concern (Id INT PRIMARY KEY, ComponentId1 INT,
  ComponentType1 INT, ComponentId2 INT, ComponentType2 INT, KEY (ComponentId1, ComponentType1),
  KEY (ComponentId2, ComponentType2));
CREATE TABLE index_path_interaction_concern_interaction (Id INT, InteractionId INT, KEY (Id));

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

INSERT INTO component VALUES (301,1,'Q1'),(302,1,'Q2'),(303,1,'Q3'),(304,1,'Q4'),(305,1,'Q5'),
  (306,1,'Q6'),(307,1,'Q7'),(202,2,'G2'),(311,1,'R1'),(312,1,'R2'),(313,1,'R3'),(314,1,'R4'),
  (315,1,'R5'),
  (1011,9,'J1'),(1012,9,'J2'),(1013,9,'J3'),(1014,9,'J4'),(1015,9,'J5'),(1016,9,'J6'),
  (1017,9,'J7'),(1018,9,'J8'),(1019,9,'J9'),(1020,9,'J10'),
  (1021,9,'K1'),(1022,9,'K2'),(1023,9,'K3'),(1024,9,'K4');
INSERT INTO component_species_all VALUES (301,1,501),(302,1,501),(303,1,501),(304,1,NULL),
  (305,1,502),(306,1,501),(307,1,501),(202,2,501),
  (311,1,501),(312,1,501),(313,1,501),(314,1,501),(315,1,501);
INSERT INTO interaction VALUES (1011,2,9,2),(1012,2,9,2),(1013,2,9,2),(1014,2,9,2),(1015,2,9,2),
  (1016,2,9,2),(1017,2,9,2),(1018,2,9,2),(1019,2,9,2),(1020,2,9,2),
  (1021,1,9,2),(1022,1,9,3),(1023,1,9,2),(1024,1,9,2);
INSERT INTO index_interaction_link VALUES (1011,2),(1012,2),(1013,2),(1014,2),(1015,2),(1016,2),
  (1017,2),(1018,2),(1019,2),(1020,2),(1021,1),(1022,1),(1023,1),(1024,1);
INSERT INTO interaction_concern VALUES (1011,301,1,2,2),(1011,302,1,3,3),
  (1012,302,1,2,2),(1012,303,1,3,3),(1013,303,1,2,2),(1013,304,1,3,3),
  (1014,304,1,2,2),(1014,301,1,3,3),(1015,301,1,2,2),(1015,202,2,3,3),
  (1016,202,2,2,2),(1016,303,1,3,3),(1017,301,1,2,2),(1017,305,1,3,3),
  (1018,305,1,2,2),(1018,303,1,3,3),(1019,303,1,2,2),(1019,306,1,3,3),
  (1020,306,1,2,2),(1020,307,1,3,3),
  (1021,311,1,1,1),(1021,312,1,1,1),(1022,312,1,1,1),(1022,313,1,1,1),(1022,314,1,1,1),
  (1023,313,1,1,1),(1023,315,1,1,1),(1024,314,1,1,1),(1024,315,1,1,1);
INSERT INTO index_interaction_concern VALUES (13,301,1,302,1),(14,302,1,301,1),
  (15,302,1,303,1),(16,303,1,302,1),(17,303,1,304,1),(18,304,1,303,1),(19,304,1,301,1),
  (20,301,1,304,1),(21,301,1,202,2),(22,202,2,301,1),(23,202,2,303,1),(24,303,1,202,2),
  (25,301,1,305,1),(26,305,1,301,1),(27,305,1,303,1),(28,303,1,305,1),(29,303,1,306,1),
  (30,306,1,303,1),(31,306,1,307,1),(32,307,1,306,1),
  (33,311,1,312,1),(34,312,1,311,1),(35,312,1,313,1),(36,312,1,314,1),(37,313,1,312,1),
  (38,313,1,314,1),(39,314,1,312,1),(40,314,1,313,1),(41,313,1,315,1),(42,315,1,313,1),
  (43,314,1,315,1),(44,315,1,314,1);
INSERT INTO index_interaction_concern_interaction VALUES (13,1011),(14,1011),(15,1012),
  (16,1012),(17,1013),(18,1013),(19,1014),(20,1014),(21,1015),(22,1015),(23,1016),(24,1016),
  (25,1017),(26,1017),(27,1018),(28,1018),(29,1019),(30,1019),(31,1020),(32,1020),
  (33,1021),(34,1021),(35,1022),(36,1022),(37,1022),(38,1022),(39,1022),(40,1022),
  (41,1023),(42,1023),(43,1024),(44,1024);
INSERT INTO index_path_interaction_concern VALUES (1,103,1,104,1),(2,301,1,302,1),
  (3,302,1,303,1),(4,303,1,304,1),(5,304,1,301,1),(6,301,1,202,2),(7,202,2,303,1),
  (8,301,1,305,1),(9,305,1,303,1),(10,303,1,306,1),(11,306,1,307,1);
INSERT INTO index_path_interaction_concern_interaction VALUES (1,1003),(2,1011),(3,1012),
  (4,1013),(5,1014),(6,1015),(7,1016),(8,1017),(9,1018),(10,1019),(11,1020);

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
CREATE VIEW index_path_interaction_concern AS SELECT * FROM kb.index_path_interaction_concern;
CREATE VIEW index_path_interaction_concern_interaction
  AS SELECT * FROM kb.index_path_interaction_concern_interaction;

-- kb_locked: kb seen through views but for two tables of its own, index_interaction_concern and
-- link, which the program's login may lock: a test holds a query or a window's read with
-- LOCK TABLES ... WRITE.
CREATE DATABASE kb_locked CHARACTER SET latin1;
USE kb_locked;
CREATE VIEW entity AS SELECT * FROM kb.entity;
CREATE VIEW component AS SELECT * FROM kb.component;
CREATE VIEW component_synonym AS SELECT * FROM kb.component_synonym;
CREATE VIEW component_species AS SELECT * FROM kb.component_species;
CREATE VIEW component_species_all AS SELECT * FROM kb.component_species_all;
CREATE VIEW component_species_name AS SELECT * FROM kb.component_species_name;
CREATE VIEW species AS SELECT * FROM kb.species;
CREATE VIEW dbases AS SELECT * FROM kb.dbases;
CREATE VIEW interaction_type AS SELECT * FROM kb.interaction_type;
CREATE VIEW interaction AS SELECT * FROM kb.interaction;
CREATE VIEW interaction_concern AS SELECT * FROM kb.interaction_concern;
CREATE VIEW interaction_concern_direction AS SELECT * FROM kb.interaction_concern_direction;
CREATE VIEW interaction_concern_role AS SELECT * FROM kb.interaction_concern_role;
CREATE VIEW interaction_sentence AS SELECT * FROM kb.interaction_sentence;
CREATE VIEW index_interaction_concern_interaction
  AS SELECT * FROM kb.index_interaction_concern_interaction;
CREATE VIEW index_interaction_link AS SELECT * FROM kb.index_interaction_link;
CREATE VIEW index_path_interaction_concern AS SELECT * FROM kb.index_path_interaction_concern;
CREATE VIEW index_path_interaction_concern_interaction
  AS SELECT * FROM kb.index_path_interaction_concern_interaction;
CREATE TABLE index_interaction_concern LIKE kb.index_interaction_concern;
INSERT INTO index_interaction_concern SELECT * FROM kb.index_interaction_concern;
CREATE TABLE link LIKE kb.link;
INSERT INTO link SELECT * FROM kb.link;
GRANT LOCK TABLES ON kb_locked.* TO 'kavrino'@'localhost', 'kavrino'@'127.0.0.1';

-- kb_generated: a generated network with the dictionaries of kb, for comparing query texts on
-- more than a handful of objects. Ids 1..60, each a protein (type 1) and a gene (type 2);
-- interaction 5000+n (n = 1..300) joins (a, ta) and (b, tb), one id in both types when n % 10 = 0,
-- also (c, tc) when n % 10 = 5; its type is 1 + n % 3; database 1 + n % 3 records it, and
-- database 1 too every fourth, none every seventh. Every eleventh counts a participant the base
-- lacks. The pair index holds some pairs in one direction only.
CREATE DATABASE kb_generated CHARACTER SET latin1;
USE kb_generated;
CREATE TABLE entity LIKE kb.entity;
CREATE TABLE component LIKE kb.component;
CREATE TABLE component_synonym LIKE kb.component_synonym;
CREATE TABLE component_species LIKE kb.component_species;
CREATE TABLE component_species_all LIKE kb.component_species_all;
CREATE TABLE component_species_name LIKE kb.component_species_name;
CREATE TABLE species LIKE kb.species;
CREATE TABLE link LIKE kb.link;
CREATE TABLE dbases LIKE kb.dbases;
CREATE TABLE interaction_type LIKE kb.interaction_type;
CREATE TABLE interaction LIKE kb.interaction;
CREATE TABLE interaction_concern LIKE kb.interaction_concern;
CREATE TABLE interaction_concern_direction LIKE kb.interaction_concern_direction;
CREATE TABLE interaction_concern_role LIKE kb.interaction_concern_role;
CREATE TABLE interaction_sentence LIKE kb.interaction_sentence;
CREATE TABLE index_interaction_concern LIKE kb.index_interaction_concern;
CREATE TABLE index_interaction_concern_interaction LIKE kb.index_interaction_concern_interaction;
CREATE TABLE index_interaction_link LIKE kb.index_interaction_link;
INSERT INTO entity SELECT * FROM kb.entity;
INSERT INTO interaction_type SELECT * FROM kb.interaction_type;
INSERT INTO dbases SELECT * FROM kb.dbases;
INSERT INTO species SELECT * FROM kb.species;
INSERT INTO interaction_concern_direction SELECT * FROM kb.interaction_concern_direction;
INSERT INTO interaction_concern_role SELECT * FROM kb.interaction_concern_role;
INSERT INTO component
  SELECT s.seq, t.seq, CONCAT(IF(t.seq = 1, 'P', 'G'), s.seq) FROM seq_1_to_60 s, seq_1_to_2 t;
INSERT INTO component SELECT 5000 + seq, 9, CONCAT('X', seq) FROM seq_1_to_300;
CREATE TEMPORARY TABLE ends AS
  SELECT seq AS n, 1 + (seq * 7) % 60 AS a, 1 + seq % 2 AS ta,
         IF(seq % 10 = 0, 1 + (seq * 7) % 60, 1 + (seq * 13 + seq DIV 7) % 60) AS b,
         IF(seq % 10 = 0, 2 - seq % 2, 1 + (seq DIV 2) % 2) AS tb,
         1 + (seq * 29) % 60 AS c, 1 + (seq DIV 3) % 2 AS tc
  FROM seq_1_to_300;
INSERT INTO interaction_concern SELECT 5000 + n, a, ta, 1, 1 FROM ends;
INSERT INTO interaction_concern
  SELECT 5000 + n, b, tb, 1, 1 FROM ends WHERE b <> a OR tb <> ta;
INSERT INTO interaction_concern
  SELECT 5000 + n, c, tc, 1, 1 FROM ends
  WHERE n % 10 = 5 AND (c <> a OR tc <> ta) AND (c <> b OR tc <> tb);
INSERT INTO interaction
  SELECT InteractionId, 1 + InteractionId % 3, 9, COUNT(*) + (InteractionId % 11 = 0)
  FROM interaction_concern GROUP BY InteractionId;
INSERT INTO index_interaction_link SELECT 5000 + n, 1 + n % 3 FROM ends WHERE n % 7 <> 0;
INSERT INTO index_interaction_link SELECT 5000 + n, 1 FROM ends WHERE n % 4 = 0 AND n % 7 <> 0;
INSERT INTO index_interaction_concern
  SELECT ROW_NUMBER() OVER (ORDER BY Id1, Type1, Id2, Type2), Id1, Type1, Id2, Type2
  FROM (SELECT DISTINCT a.ComponentId AS Id1, a.ComponentType AS Type1, b.ComponentId AS Id2,
               b.ComponentType AS Type2
        FROM interaction_concern a JOIN interaction_concern b USING (InteractionId)
        WHERE a.ComponentId <> b.ComponentId OR a.ComponentType <> b.ComponentType) p;
DELETE FROM index_interaction_concern
  WHERE (ComponentId1 + ComponentId2) % 4 = 0 AND ComponentId1 > ComponentId2
     OR (ComponentId1 + ComponentId2) % 4 = 1 AND ComponentId1 < ComponentId2
     OR ComponentId1 = ComponentId2 AND ComponentId1 % 20 = 11 AND ComponentType1 = 1;
INSERT INTO index_interaction_concern_interaction
  SELECT DISTINCT i.Id, a.InteractionId
  FROM index_interaction_concern i
  JOIN interaction_concern a
    ON a.ComponentId = i.ComponentId1 AND a.ComponentType = i.ComponentType1
  JOIN interaction_concern b ON b.InteractionId = a.InteractionId
    AND b.ComponentId = i.ComponentId2 AND b.ComponentType = i.ComponentType2;
