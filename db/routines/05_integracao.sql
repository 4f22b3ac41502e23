-- Packages PKG_INTEGRACAO_LOG, PKG_PARAMETRO_BALANCA_ITEM and PKG_INCONSISTENCIA_CONTABIL.

-- INSERIR_LOG: writes one row of the integration log (key from zelta_mat.sq_integracao_log, moment
-- localtimestamp written as "dd/mm/yyyy hh24:mi:ss") and returns its id.
--   p_situacao "Falha na Execução" leaves the row pending (RESOLVE_INTEGRACAO 1); any other
--   situation ("Executada", "Resolvido", "Offline") is done (0).
--   Earlier pending rows of the same resource, identifier and key are marked resolved by the new
--   row (RESOLVE_INTEGRACAO 0, ID_RESOLVE_INTEGRACAO = new id) when the new row is done, or always
--   when p_resolve_pendencia is 1.
--   p_id_tervantaapi_contingencia 0 or null: no contingency period.
-- The log is the plant's record of what was sent where: the module's role cannot write it at all,
-- only append through this routine and REGISTRAR_TENTATIVA (which run with their owner's rights).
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
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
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

-- REGISTRAR_TENTATIVA: the webhook connection's record of one call (Webhooks.API.Conn). Appends the
-- row — key from zelta_mat.sq_integracao_log, moment the server's ("dd/mm/yyyy hh24:mi:ss") — and,
-- when no earlier attempt of the same resource, label and key is still pending, moves the
-- resource's last run (PONTEIRO_INTEGRACAO := that moment, ULTIMA_MENSAGEM := p_ultima_mensagem).
-- Returns the new row's id. The resource rows are the plant's settings: nothing else of them changes.
CREATE OR REPLACE FUNCTION zelta_mat.pkg_integracao_log__registrar_tentativa(
    p_id_integracao_recurso numeric,
    p_identificador         text,
    p_chave                 text,
    p_situacao              text,
    p_json_envio            text,
    p_json_retorno          text,
    p_mensagem_retorno      text,
    p_resolve_integracao    numeric,
    p_ultima_mensagem       text)
  RETURNS numeric
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id       numeric := nextval('zelta_mat.sq_integracao_log');
  v_momento  text := to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS');
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zelta_mat.integracao_recurso r WHERE r.id_integracao_recurso = p_id_integracao_recurso) THEN
    RAISE EXCEPTION 'Recurso de integração % não cadastrado.', coalesce(trim_scale(p_id_integracao_recurso)::text, '(vazio)');
  END IF;
  INSERT INTO zelta_mat.integracao_log
         (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
          json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  VALUES (v_id, p_id_integracao_recurso, v_momento, p_identificador, p_chave, p_situacao,
          p_json_envio, p_json_retorno, p_mensagem_retorno, p_resolve_integracao);
  IF NOT EXISTS (SELECT 1 FROM zelta_mat.integracao_log l
                  WHERE l.id_integracao_recurso = p_id_integracao_recurso
                    AND l.id_integracao_log < v_id
                    AND l.identificador = p_identificador
                    AND l.chave = p_chave
                    AND l.resolve_integracao = 1) THEN
    UPDATE zelta_mat.integracao_recurso r
       SET ponteiro_integracao = v_momento, ultima_mensagem = left(p_ultima_mensagem, 4000)
     WHERE r.id_integracao_recurso = p_id_integracao_recurso;
  END IF;
  RETURN v_id;
END;
$$;

-- RESOLVER_PENDENCIAS: a done attempt (RESOLVE_INTEGRACAO 0) settles the earlier attempts of its
-- resource, label and key still pending: they point to it (ID_RESOLVE_INTEGRACAO) and are done.
-- Nothing else of any row changes; a pending attempt settles nothing. Returns how many it settled.
CREATE OR REPLACE FUNCTION zelta_mat.pkg_integracao_log__resolver_pendencias(p_id_integracao_log numeric)
  RETURNS integer
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_novo      zelta_mat.integracao_log%ROWTYPE;
  v_resolvidas integer;
BEGIN
  SELECT * INTO v_novo FROM zelta_mat.integracao_log l WHERE l.id_integracao_log = p_id_integracao_log;
  IF NOT FOUND OR v_novo.resolve_integracao <> 0 THEN
    RETURN 0;
  END IF;
  UPDATE zelta_mat.integracao_log l
     SET resolve_integracao = 0, id_resolve_integracao = v_novo.id_integracao_log
   WHERE l.id_integracao_recurso = v_novo.id_integracao_recurso
     AND l.id_integracao_log < v_novo.id_integracao_log
     AND l.identificador = v_novo.identificador
     AND l.chave = v_novo.chave
     AND l.resolve_integracao = 1;
  GET DIAGNOSTICS v_resolvidas = ROW_COUNT;
  RETURN v_resolvidas;
END;
$$;

-- SETAR_PORTA_SERIAL_BALANCA: stores the serial port found for a workstation's scale (the port name
-- as detected, e.g. COM7, trimmed). The scale parameters are the plant's settings, read-only for
-- the module's role: this routine (with its owner's rights) changes the port and nothing else, and
-- only to a name the workstations' port detection can find (COM1 to COM20).
CREATE OR REPLACE FUNCTION zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text)
  RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF nullif(trim(p_porta), '') IS NULL THEN
    RAISE EXCEPTION 'Porta serial da balança não informada.';
  END IF;
  IF upper(trim(p_porta)) !~ '^COM([1-9]|1[0-9]|20)$' THEN
    RAISE EXCEPTION 'Porta serial da balança inválida: %.', left(trim(p_porta), 100);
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

-- Accounting inconsistencies. A posting routine that finds inconsistencies notes each with
-- REGISTRAR and then refuses the posting with RECUSAR, whose error text holds "CTB_ONLINE". The
-- refused statement is rolled back with everything it wrote, so the inconsistencies travel in the
-- error itself (its detail, a JSON array); once the rollback is done the module hands them to
-- GRAVA_INCONSISTENCIA, which records them for its own connection in
-- ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO, where the inconsistency screen lists them.
-- ZERA_INCONSISTENCIA forgets whatever was noted and not yet refused.

CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__registrar(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text)
  RETURNS void
  LANGUAGE sql VOLATILE
AS $$
  SELECT set_config('zelta.inconsistencias',
           (coalesce(nullif(current_setting('zelta.inconsistencias', true), '')::jsonb, '[]'::jsonb)
            || jsonb_build_array(jsonb_build_object(
                 'codigo_empresa', p_codigo_empresa, 'data', p_data, 'chave', p_chave,
                 'especie', p_especie, 'documento', p_documento, 'descricao_erro', p_descricao_erro)))::text,
           true);
$$;

-- RECUSAR: refuses the posting: raises "CTB_ONLINE: " and the reason, with the noted
-- inconsistencies in the error's detail (none noted: no detail).
CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__recusar(p_motivo text)
  RETURNS void
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_anotadas text := nullif(current_setting('zelta.inconsistencias', true), '');
BEGIN
  PERFORM set_config('zelta.inconsistencias', '', true);
  IF v_anotadas IS NULL THEN
    RAISE EXCEPTION USING MESSAGE = 'CTB_ONLINE: ' || coalesce(p_motivo, 'lançamento contábil recusado');
  END IF;
  RAISE EXCEPTION USING MESSAGE = 'CTB_ONLINE: ' || coalesce(p_motivo, 'lançamento contábil recusado'),
                        DETAIL = v_anotadas;
END;
$$;

-- GRAVA_INCONSISTENCIA: records the inconsistencies of a refusal (the JSON array of its detail)
-- for this connection; returns how many. Rows left by connections that no longer exist go.
-- It writes with its owner's rights, so it takes no more than a refusal can carry: a detail of at
-- most 1,000,000 characters, and at most 500 rows kept per connection (the first ones), each text
-- cut to its column.
CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(p_inconsistencias text)
  RETURNS integer
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_gravadas integer := 0;
  v_lista jsonb;
  v_vagas integer;
BEGIN
  IF length(p_inconsistencias) > 1000000 THEN
    RAISE EXCEPTION 'As inconsistências da contabilização excedem o tamanho permitido (1.000.000 caracteres).';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) s
                  WHERE s.backend_start IS NULL AND s.pid IS NOT NULL AND s.backend_type = 'client backend') THEN
    DELETE FROM zelta_fis.inconsistencia_contabilizacao i
     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) s
                        WHERE zelta.chave_sessao(s.pid, s.backend_start) = i.sessao);
  END IF;
  BEGIN
    v_lista := nullif(trim(p_inconsistencias), '')::jsonb;
  EXCEPTION
    WHEN invalid_text_representation THEN v_lista := NULL;  -- a refusal's detail that is no list
  END;
  IF v_lista IS NULL OR jsonb_typeof(v_lista) <> 'array' THEN
    RETURN 0;
  END IF;
  v_vagas := greatest(500 - (SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao i
                              WHERE i.sessao = zelta.id_sessao()), 0);
  INSERT INTO zelta_fis.inconsistencia_contabilizacao
         (sessao, usuario, codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT zelta.id_sessao(), session_user, (e.item->>'codigo_empresa')::numeric, (e.item->>'data')::timestamp,
         left(e.item->>'chave', 100), left(e.item->>'especie', 30), left(e.item->>'documento', 60),
         left(e.item->>'descricao_erro', 4000)
    FROM jsonb_array_elements(v_lista) WITH ORDINALITY AS e(item, n)
   WHERE e.n <= v_vagas
   ORDER BY e.n;
  GET DIAGNOSTICS v_gravadas = ROW_COUNT;
  RETURN v_gravadas;
END;
$$;

-- ZERA_INCONSISTENCIA: forgets the inconsistencies noted in this transaction and not yet refused.
CREATE OR REPLACE FUNCTION zelta_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
  RETURNS void
  LANGUAGE sql VOLATILE
AS $$
  SELECT set_config('zelta.inconsistencias', '', true);
$$;
