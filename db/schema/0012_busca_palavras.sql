-- The search dialog finds a word anywhere in a column ("Contendo": Upper("Nome") LIKE '%WORD%', or
-- Lower(…), or the column as typed). Without help the server reads the whole register for that; a
-- trigram index answers any word of three or more letters from the index instead. The producer
-- searches run over every entity of the plant (a hundred thousand and more), so the entity's name,
-- code and document are indexed in the three forms the dialog compares them in.
--
-- A producer is an entity with the producer's role: the entities of one role are read from the
-- index of roles alone (role first, entity second), so that the names a word found are matched
-- against the producers without visiting the table. It replaces the index of the role alone.
--
-- The farm searches are limited to one producer's farms (PROPRIEDADE_RURAL by ID_ENTIDADE, already
-- indexed) and need nothing more.
--
-- pg_trgm ships with the server (Debian's postgresql-15). It lives in a schema of its own, created
-- here by the migrating role: the module's role gets no right on it (the index scans need none),
-- so the extension's functions stay out of the workstations' reach.
CREATE SCHEMA IF NOT EXISTS zelta_ext;
REVOKE ALL ON SCHEMA zelta_ext FROM PUBLIC;
CREATE EXTENSION IF NOT EXISTS pg_trgm WITH SCHEMA zelta_ext;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta_ext FROM PUBLIC;

CREATE INDEX entidade_nome_maiusculas_trgm ON zelta_ven.entidade USING gin (upper(nome) zelta_ext.gin_trgm_ops);
CREATE INDEX entidade_nome_minusculas_trgm ON zelta_ven.entidade USING gin (lower(nome) zelta_ext.gin_trgm_ops);
CREATE INDEX entidade_nome_trgm ON zelta_ven.entidade USING gin (nome zelta_ext.gin_trgm_ops);
CREATE INDEX entidade_cpf_cnpj_trgm ON zelta_ven.entidade USING gin (upper(cpf_cnpj) zelta_ext.gin_trgm_ops);
-- A code searched as text: CAST("Entidade" AS text), in upper case as the dialog starts.
CREATE INDEX entidade_codigo_texto_trgm
  ON zelta_ven.entidade USING gin (upper(CAST(codigo_entidade AS text)) zelta_ext.gin_trgm_ops);

DROP INDEX zelta_ven.relacionamento_entidade_tipo_ix;
CREATE INDEX relacionamento_entidade_tipo_ix ON zelta_ven.relacionamento_entidade (id_tipo_entidade, id_entidade);
