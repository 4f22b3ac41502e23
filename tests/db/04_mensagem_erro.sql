-- Wording of database errors. The raw texts come from errors the server really raises on the
-- suite's tables, passed the way the client library shows them ("ERROR:  ...", then DETAIL).

CREATE TEMP TABLE erro (caso text PRIMARY KEY, bruto text);

CREATE FUNCTION pg_temp.capturar(p_caso text, p_sql text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_msg text; v_det text;
BEGIN
  EXECUTE p_sql;
  RAISE EXCEPTION 'o caso % deveria falhar', p_caso;
EXCEPTION WHEN integrity_constraint_violation OR string_data_right_truncation OR numeric_value_out_of_range THEN
  GET STACKED DIAGNOSTICS v_msg = MESSAGE_TEXT, v_det = PG_EXCEPTION_DETAIL;
  INSERT INTO erro VALUES (p_caso, 'ERROR:  ' || v_msg || CASE WHEN v_det <> '' THEN E'\nDETAIL:  ' || v_det ELSE '' END);
  INSERT INTO erro VALUES (p_caso || ' sem detalhe', v_msg);
END $$;

INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 10, 'Nelore');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M');

SELECT pg_temp.capturar('único',      $q$INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (2, 10, 'Outra')$q$);
SELECT pg_temp.capturar('chave',      $q$INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 11, 'Outra')$q$);
SELECT pg_temp.capturar('estrangeira',$q$INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, id_raca_padrao) VALUES (2, 'Vaca', 'F', 99)$q$);
SELECT pg_temp.capturar('em uso',     $q$UPDATE zelta_pec.especie_gado SET id_raca_padrao = 1 WHERE id_especie_gado = 1;
                                         DELETE FROM zelta_pec.raca WHERE id_raca = 1$q$);
SELECT pg_temp.capturar('nulo',       $q$INSERT INTO zelta_pec.raca (id_raca, codigo_raca) VALUES (3, 30)$q$);
SELECT pg_temp.capturar('regra',      $q$INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (3, 'Boi', 'X')$q$);
SELECT pg_temp.capturar('longo',      $q$INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (4, 40, repeat('x', 61))$q$);
SELECT pg_temp.capturar('numérico',   $q$INSERT INTO zelta.config_zelta (id_config_zelta, utiliza_ordem_recebimento) VALUES (1, 10)$q$);

DO $$
DECLARE
  c record;
  v text;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      ('único',       'Registro duplicado: já existe um registro com estes dados (codigo_raca = 10). Verifique os dados informados. (Restrição raca_codigo_raca_uk)'),
      ('único sem detalhe', 'Registro duplicado: já existe um registro com estes dados. Verifique os dados informados. (Restrição raca_codigo_raca_uk)'),
      ('chave',       'Registro duplicado: já existe um registro com estes dados (id_raca = 1). Verifique os dados informados. (Restrição raca_pkey)'),
      ('estrangeira', 'Código não cadastrado: o valor 99 informado em "id_raca_padrao" não existe no cadastro de "raca". (Restrição especie_gado_id_raca_padrao_fkey)'),
      ('estrangeira sem detalhe', 'Código não cadastrado: um código informado em "especie_gado" não existe no cadastro a que se refere. (Restrição especie_gado_id_raca_padrao_fkey)'),
      ('em uso',      'Registro em uso: este registro de "raca" não pode ser excluído nem ter sua chave alterada, pois existem registros de "especie_gado" que dependem dele. (Restrição especie_gado_id_raca_padrao_fkey)'),
      ('nulo',        'Campo obrigatório: o campo "descricao" de "raca" deve ser informado.'),
      ('regra',       'Valor inválido: os dados informados em "especie_gado" não atendem à regra "especie_gado_sexo_check". Verifique os valores permitidos.'),
      ('longo',       'Texto muito longo: o campo aceita no máximo 60 caracteres.'),
      ('numérico',    'Valor numérico muito grande para o campo.')) AS t(caso, esperado)
  LOOP
    SELECT zelta.pkg_erro__mensagem_erro(e.bruto) INTO v FROM erro e WHERE e.caso = c.caso;
    ASSERT v IS NOT DISTINCT FROM c.esperado, format('caso %s: %s', c.caso, coalesce(v, '(nulo)'));
  END LOOP;
END $$;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      -- servers before 13 do not name the relation of a NOT NULL violation
      ('ERROR:  null value in column "quantidade" violates not-null constraint', 'Campo obrigatório: o campo "quantidade" deve ser informado.'),
      ('ERROR:  could not obtain lock on row in relation "ordem_compra_gado"', 'Registro bloqueado: outro usuário está alterando estes dados neste momento. Tente novamente.'),
      ('ERROR:  deadlock detected', 'Registro bloqueado: outro usuário está alterando estes dados neste momento. Tente novamente.'),
      -- the suite's own messages and anything unknown pass unchanged
      ('A Ordem de Compra 7 não possui recebimento de gado para fechar.', 'A Ordem de Compra 7 não possui recebimento de gado para fechar.'),
      ('ERROR:  relation "x" does not exist', 'ERROR:  relation "x" does not exist'),
      ('', ''),
      (NULL, NULL)) AS t(bruto, esperado)
  LOOP
    ASSERT zelta.pkg_erro__mensagem_erro(c.bruto) IS NOT DISTINCT FROM c.esperado,
      format('%L virou %L', c.bruto, zelta.pkg_erro__mensagem_erro(c.bruto));
  END LOOP;
END $$;

-- A constraint with the suite's own wording.
INSERT INTO zelta.mensagem_restricao (nome_restricao, mensagem) VALUES
  ('raca_codigo_raca_uk', 'Já existe uma raça com este código.');
DO $$
BEGIN
  ASSERT zelta.pkg_erro__mensagem_erro((SELECT bruto FROM erro WHERE caso = 'único')) = 'Já existe uma raça com este código.',
    'a redação própria da restrição deve prevalecer';
  ASSERT zelta.pkg_erro__mensagem_erro((SELECT bruto FROM erro WHERE caso = 'chave')) LIKE 'Registro duplicado:%',
    'outras restrições mantêm a redação genérica';
END $$;
