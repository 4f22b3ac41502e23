-- Packages PKG_INTEGRACAO_LOG, PKG_PARAMETRO_BALANCA_ITEM and PKG_INCONSISTENCIA_CONTABIL.

-- INSERIR_LOG: writes one row of the integration log (key from zelta_mat.sq_integracao_log, moment
-- localtimestamp written as "dd/mm/yyyy hh24:mi:ss") and returns its id.
--   p_situacao "Falha na Execução" leaves the row pending (RESOLVE_INTEGRACAO 1); any other
--   situation ("Executada", "Resolvido", "Offline") is done (0).
--   Earlier pending rows of the same resource, identifier and key are marked resolved by the new
--   row (RESOLVE_INTEGRACAO 0, ID_RESOLVE_INTEGRACAO = new id) when the new row is done, or always
--   when p_resolve_pendencia is 1.
--   p_id_tervantaapi_contingencia 0 or null: no contingency period.
CREATE OR REPLACE FUNCTION zelta_mat.pkg_integracao_log__inserir_log(
    p_id_integracao_recurso       numeric,
    p_identificador               text,
    p_chave                       text,
    p_situacao                    text,
    p_jsonenvio                   text,
    p_jsonretorno                 text,
    p_mensagemretorno             text,
    p_resolve_pendencia           numeric,
    p_id_tervantaapi_contingencia numeric)
  RETURNS numeric
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_id       numeric := nextval('zelta_mat.sq_integracao_log');
  v_pendente numeric := CASE WHEN p_situacao = 'Falha na Execução' THEN 1 ELSE 0 END;
BEGIN
  INSERT INTO zelta_mat.integracao_log
         (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
          json_envio, json_retorno, mensagem_retorno, resolve_integracao, id_tervantaapi_contingencia)
  VALUES (v_id, p_id_integracao_recurso, to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS'), p_identificador, p_chave, p_situacao,
          p_jsonenvio, p_jsonretorno, p_mensagemretorno, v_pendente, nullif(p_id_tervantaapi_contingencia, 0));

  IF v_pendente = 0 OR coalesce(p_resolve_pendencia, 0) = 1 THEN
    UPDATE zelta_mat.integracao_log l
       SET resolve_integracao = 0, id_resolve_integracao = v_id
     WHERE l.id_integracao_recurso = p_id_integracao_recurso
       AND l.identificador = p_identificador
       AND l.chave = p_chave
       AND l.resolve_integracao = 1
       AND l.id_integracao_log < v_id;
  END IF;
  RETURN v_id;
END;
$$;

-- SETAR_PORTA_SERIAL_BALANCA: stores the serial port found for a workstation's scale (the port name
-- as detected, e.g. COM7, trimmed).
CREATE OR REPLACE FUNCTION zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text)
  RETURNS void
  LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  IF nullif(trim(p_porta), '') IS NULL THEN
    RAISE EXCEPTION 'Porta serial da balança não informada.';
  END IF;
  UPDATE zelta_pcp.parametro_balanca_item i
     SET porta = trim(p_porta)
   WHERE i.id_parametro_balanca_item = p_id_parametro_balanca_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Balança % não encontrada nos parâmetros da estação.',
      coalesce(trim_scale(p_id_parametro_balanca_item)::text, '(vazia)');
  END IF;
END;
$$;

-- Accounting inconsistencies. A posting routine that refuses a posting (its error text contains
-- "CTB_ONLINE") leaves what it found with REGISTRAR, for the connection that ran the posting;
-- GRAVA_INCONSISTENCIA then moves them into ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO, where the
-- inconsistency screen lists them, and ZERA_INCONSISTENCIA discards whatever is still waiting.

CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__registrar(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text)
  RETURNS void
  LANGUAGE sql VOLATILE
AS $$
  INSERT INTO zelta_fis.inconsistencia_contabil_pendente
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro);
$$;

-- GRAVA_INCONSISTENCIA: records the connection's waiting inconsistencies for display; returns how many.
CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
  RETURNS integer
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_gravadas integer;
BEGIN
  WITH movidas AS (
    DELETE FROM zelta_fis.inconsistencia_contabil_pendente p
     WHERE p.sessao = zelta.id_sessao()
    RETURNING p.id_inconsistencia_pendente, p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
  )
  INSERT INTO zelta_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT m.codigo_empresa, m.data, m.chave, m.especie, m.documento, m.descricao_erro
    FROM movidas m
   ORDER BY m.id_inconsistencia_pendente;
  GET DIAGNOSTICS v_gravadas = ROW_COUNT;
  RETURN v_gravadas;
END;
$$;

-- ZERA_INCONSISTENCIA: discards the connection's waiting inconsistencies.
CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
  RETURNS void
  LANGUAGE sql VOLATILE
AS $$
  DELETE FROM zelta_fis.inconsistencia_contabil_pendente p WHERE p.sessao = zelta.id_sessao();
$$;
