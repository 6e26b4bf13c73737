-- A generated knowledge base for the benchmarks in the scratch database kb_bench: 100,000
-- objects and 300,000 interactions, with the schema and dictionaries of the demo knowledge
-- base (load data/demo-kb.sql first). Objects 1..3,000 and interactions 1..6,000, which join
-- only those objects, are the result the loading benchmark loads; the other interactions join
-- random objects of the whole base. Uses MariaDB's sequence tables.
DROP DATABASE IF EXISTS kb_bench;
CREATE DATABASE kb_bench CHARACTER SET utf8mb4;
USE kb_bench;
CREATE TABLE entity LIKE kavrino_demo.entity;
CREATE TABLE component LIKE kavrino_demo.component;
CREATE TABLE component_synonym LIKE kavrino_demo.component_synonym;
CREATE TABLE component_species LIKE kavrino_demo.component_species;
CREATE TABLE component_species_all LIKE kavrino_demo.component_species_all;
CREATE TABLE component_species_name LIKE kavrino_demo.component_species_name;
CREATE TABLE species LIKE kavrino_demo.species;
CREATE TABLE link LIKE kavrino_demo.link;
CREATE TABLE dbases LIKE kavrino_demo.dbases;
CREATE TABLE interaction_type LIKE kavrino_demo.interaction_type;
CREATE TABLE interaction LIKE kavrino_demo.interaction;
CREATE TABLE interaction_concern LIKE kavrino_demo.interaction_concern;
CREATE TABLE interaction_concern_direction LIKE kavrino_demo.interaction_concern_direction;
CREATE TABLE interaction_concern_role LIKE kavrino_demo.interaction_concern_role;
CREATE TABLE interaction_sentence LIKE kavrino_demo.interaction_sentence;
CREATE TABLE index_interaction_concern LIKE kavrino_demo.index_interaction_concern;
CREATE TABLE index_interaction_concern_interaction
  LIKE kavrino_demo.index_interaction_concern_interaction;
CREATE TABLE index_interaction_link LIKE kavrino_demo.index_interaction_link;
INSERT INTO entity SELECT * FROM kavrino_demo.entity;
INSERT INTO interaction_type SELECT * FROM kavrino_demo.interaction_type;
INSERT INTO dbases SELECT * FROM kavrino_demo.dbases;
INSERT INTO species SELECT * FROM kavrino_demo.species;
INSERT INTO interaction_concern_direction SELECT * FROM kavrino_demo.interaction_concern_direction;
INSERT INTO interaction_concern_role SELECT * FROM kavrino_demo.interaction_concern_role;

-- Objects: proteins, genes and small molecules by turns; molecules have no species.
INSERT INTO component SELECT seq, 1 + seq % 3, CONCAT('obj', seq) FROM seq_1_to_100000;
INSERT INTO component_synonym SELECT seq, 1 + seq % 3, CONCAT('obj', seq) FROM seq_1_to_100000;
INSERT INTO component_synonym SELECT seq, 1 + seq % 3, CONCAT('alias', seq) FROM seq_1_to_100000;
INSERT INTO component_species
  SELECT seq, 1 + seq % 3, IF(seq % 2 = 0, 9606, 10090) FROM seq_1_to_100000 WHERE seq % 3 <> 2;
INSERT INTO link SELECT CONCAT('ID', seq), seq, 1 + seq % 3, 1 + seq % 3 FROM seq_1_to_100000;

-- Interactions: two participants, every tenth a third one.
CREATE TEMPORARY TABLE ends AS
  SELECT seq AS i, IF(seq <= 6000, 3000, 100000) AS n,
         1 + (seq * 7919) % IF(seq <= 6000, 3000, 100000) AS a,
         (seq * 104729) % (IF(seq <= 6000, 3000, 100000) - 1) AS db,
         (seq * 1299709) % (IF(seq <= 6000, 3000, 100000) - 2) AS dc
  FROM seq_1_to_300000;
ALTER TABLE ends ADD b INT, ADD c INT;
UPDATE ends SET b = 1 + (a + db) % n, c = 1 + (a + dc + 1) % n;
INSERT INTO interaction_concern SELECT i, a, 1 + a % 3, 9, 8 FROM ends;
INSERT INTO interaction_concern SELECT i, b, 1 + b % 3, 10, 6 FROM ends;
INSERT INTO interaction_concern SELECT i, c, 1 + c % 3, 1, 1 FROM ends WHERE i % 10 = 0 AND c <> b;
INSERT INTO interaction
  SELECT InteractionId, 1 + InteractionId % 12, 6, COUNT(*) FROM interaction_concern
  GROUP BY InteractionId;
INSERT INTO component SELECT i, 6, CONCAT('obj', a, ' - obj', b) FROM ends;
INSERT INTO interaction_sentence
  SELECT i, 10000000 + i, CONCAT('obj', a, ' acts on obj', b, ' in a generated sentence.')
  FROM ends;
INSERT INTO link
  SELECT 20000000 + 3 * e.i + k.seq, e.i, 6, 5 FROM ends e JOIN seq_0_to_2 k ON k.seq <= e.i % 3;
INSERT INTO index_interaction_link SELECT i, 6 + i % 2 FROM ends;

-- Derived tables, as in the demo knowledge base.
INSERT INTO component_species_all
  SELECT c.ComponentId, c.ComponentType, s.SpeciesId
  FROM component c LEFT JOIN component_species s USING (ComponentId, ComponentType)
  WHERE c.ComponentType <> 6;
INSERT INTO component_species_name
  SELECT s.ComponentId, s.ComponentType, s.SpeciesId, sp.ScientificName
  FROM component_species s JOIN species sp ON sp.Id = s.SpeciesId;
INSERT INTO index_interaction_concern (ComponentId1, ComponentType1, ComponentId2, ComponentType2)
  SELECT DISTINCT a.ComponentId, a.ComponentType, b.ComponentId, b.ComponentType
  FROM interaction_concern a JOIN interaction_concern b ON a.InteractionId = b.InteractionId
  WHERE a.ComponentId <> b.ComponentId OR a.ComponentType <> b.ComponentType;
INSERT INTO index_interaction_concern_interaction
  SELECT DISTINCT i.Id, a.InteractionId
  FROM index_interaction_concern i
  JOIN interaction_concern a ON a.ComponentId = i.ComponentId1 AND a.ComponentType = i.ComponentType1
  JOIN interaction_concern b ON b.InteractionId = a.InteractionId
    AND b.ComponentId = i.ComponentId2 AND b.ComponentType = i.ComponentType2;
