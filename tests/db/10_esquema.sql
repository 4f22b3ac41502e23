-- Properties of the schema the screens rely on: indexes behind every relation, keys, the
-- sequences named in the code, cheap per-row routines and the suite role's privileges.

DO $$
DECLARE
  v text;
BEGIN
  -- Every foreign key is backed by an index that starts with its columns (joins and deletes of
  -- the parent row would otherwise scan the child table).
  SELECT string_agg(format('%s(%s)', k.conrelid::regclass, k.conname), ', ') INTO v
    FROM pg_constraint k
   WHERE k.contype = 'f'
     AND k.connamespace::regnamespace::text LIKE 'zelta%'
     AND NOT EXISTS (
       SELECT 1 FROM pg_index i
        WHERE i.indrelid = k.conrelid
          AND ARRAY(SELECT unnest((string_to_array(i.indkey::text, ' ')::int2[])[1:cardinality(k.conkey)]) ORDER BY 1)
            = ARRAY(SELECT unnest(k.conkey) ORDER BY 1));
  ASSERT v IS NULL, 'chaves estrangeiras sem índice: ' || v;

  SELECT string_agg(c.oid::regclass::text, ', ') INTO v
    FROM pg_class c
   WHERE c.relkind = 'r' AND c.relnamespace::regnamespace::text LIKE 'zelta%'
     AND c.relname <> 'zelta_session_dados'
     AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = c.oid AND k.contype = 'p');
  ASSERT v IS NULL, 'tabelas sem chave primária: ' || v;

  -- The receiving list's filter.
  ASSERT EXISTS (SELECT 1 FROM pg_index i
                  WHERE i.indrelid = 'zelta_pec.ordem_compra_gado'::regclass
                    AND string_to_array(i.indkey::text, ' ')::int2[] = ARRAY[
                          (SELECT attnum FROM pg_attribute WHERE attrelid = i.indrelid AND attname = 'id_linha_producao'),
                          (SELECT attnum FROM pg_attribute WHERE attrelid = i.indrelid AND attname = 'data_abate')]),
    'falta o índice (id_linha_producao, data_abate) da lista de recebimento';
END $$;

-- Sequences the screens take keys from by name.
DO $$
DECLARE
  v text;
BEGIN
  SELECT string_agg(s, ', ') INTO v
    FROM unnest(ARRAY['zelta_pec.sq_recebimento_gado', 'zelta_pec.sq_pesagem_gado', 'zelta_pec.sq_nota_fiscal_produtor',
                      'zelta_pec.sq_item_nota_fiscal_produtor', 'zelta_pec.sq_atestado_sanitario',
                      'zelta_pec.sq_recebimento_gado_assinatura', 'zelta_pec.sq_item_recebimento_gado',
                      'zelta_pec.sq_lote_abate_curral', 'zelta_pec.sq_lote_abate_pesagem', 'zelta_mat.sq_integracao_log']) s
   WHERE to_regclass(s) IS NULL OR (SELECT relkind FROM pg_class WHERE oid = to_regclass(s)) <> 'S';
  ASSERT v IS NULL, 'sequências ausentes: ' || v;
END $$;

-- Routines the receiving list calls once per row must let the planner evaluate them cheaply.
DO $$
DECLARE
  v text;
BEGIN
  SELECT string_agg(p.oid::regprocedure::text, ', ') INTO v
    FROM pg_proc p
   WHERE p.oid IN ('zelta.permissao_empresa(numeric)'::regprocedure,
                   'zelta.pkg_zelta__get_empresa()'::regprocedure,
                   'zelta.horas(interval)'::regprocedure,
                   'zelta.diferenca_data_hora(timestamp, timestamp)'::regprocedure,
                   'zelta.so_numero(text)'::regprocedure,
                   'zelta_pec.pkg_ordem_compra_gado__descricao_situacao(text)'::regprocedure,
                   'zelta_pec.pkg_ordem_compra_gado__lotes(numeric)'::regprocedure,
                   'zelta_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(numeric, numeric, text)'::regprocedure)
     AND p.provolatile = 'v';
  ASSERT v IS NULL, 'rotinas por linha declaradas VOLATILE: ' || v;
END $$;

-- The suite's role reads the tables, writes receipts, takes sequence values and runs the routines;
-- a closed receipt stays closed for it; the migration register stays the administrator's (not
-- even read).
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Abate', 'M');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao)
  VALUES (nextval('zelta_pec.sq_ordem_compra_gado'), 1, 1, current_date + 1, 'AP');
SET ROLE zelta_user;
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado)
  SELECT nextval('zelta_pec.sq_recebimento_gado'), id_ordem_compra_gado FROM zelta_pec.ordem_compra_gado;
UPDATE zelta_pec.recebimento_gado SET observacao = 'ok';
DO $$ BEGIN PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(id_ordem_compra_gado, 'F') FROM zelta_pec.ordem_compra_gado; END $$;
DO $$
BEGIN
  BEGIN
    DELETE FROM zelta_pec.recebimento_gado;
    ASSERT false, 'zelta_user não pode excluir um recebimento fechado';
  EXCEPTION WHEN SQLSTATE 'ZF001' THEN NULL;
  END;
  BEGIN
    INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao)
      VALUES (nextval('zelta_pec.sq_ordem_compra_gado'), 1, 1, current_date + 1, 'AP');
    ASSERT false, 'zelta_user não cria ordens de compra';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;
DO $$ BEGIN PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(id_ordem_compra_gado, 'R') FROM zelta_pec.ordem_compra_gado; END $$;
DELETE FROM zelta_pec.recebimento_gado;
DO $$
BEGIN
  BEGIN
    DELETE FROM zelta.schema_migration;
    ASSERT false, 'zelta_user não pode alterar o registro de migrações';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    PERFORM count(*) FROM zelta.schema_migration;
    ASSERT false, 'zelta_user não pode ler o registro de migrações';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;
RESET ROLE;

-- A receipt may be stored before the truck weighing it names, within the same transaction.
BEGIN;
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado)
  SELECT 900, id_ordem_compra_gado, 950 FROM zelta_pec.ordem_compra_gado;
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado)
  SELECT 950, id_ordem_compra_gado FROM zelta_pec.ordem_compra_gado;
COMMIT;
DO $$
BEGIN
  BEGIN
    INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado)
      SELECT 901, id_ordem_compra_gado, 951 FROM zelta_pec.ordem_compra_gado;
    SET CONSTRAINTS ALL IMMEDIATE;
    ASSERT false, 'um recebimento com pesagem inexistente não pode ser gravado';
  EXCEPTION WHEN foreign_key_violation THEN NULL;
  END;
END $$;
