-- The integration log written by the slaughter-data API client.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Abate', 'M');
INSERT INTO zelta_pcp.tervantaapi_contingencia (id_tervantaapi_contingencia, id_linha_producao) VALUES (5, 1);
INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'TERVANTAAPI', 'http://127.0.0.1:8088');
INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (1, 1, 'Recebimento', '/api/recebimento'), (2, 1, 'EscalaAbate', '/api/escala');

DO $$
DECLARE
  r zelta_mat.integracao_log%ROWTYPE;
  v_falha1 numeric; v_falha2 numeric; v_outra numeric; v_ok numeric; v_id numeric;
BEGIN
  v_falha1 := zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1001', 'Falha na Execução',
                '{"a": 1}', 'erro', 'Servidor indisponível', 0, 5);
  SELECT * INTO r FROM zelta_mat.integracao_log WHERE id_integracao_log = v_falha1;
  ASSERT r.id_integracao_recurso = 1 AND r.identificador = 'enviarRecebimento (Ordem Compra Gado)' AND r.chave = '1001'
     AND r.situacao = 'Falha na Execução' AND r.json_envio = '{"a": 1}' AND r.json_retorno = 'erro'
     AND r.mensagem_retorno = 'Servidor indisponível', 'colunas gravadas: ' || row_to_json(r)::text;
  ASSERT r.resolve_integracao = 1, 'uma falha fica pendente';
  ASSERT r.id_tervantaapi_contingencia = 5, 'contingência';
  ASSERT r.timestamp_log = to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS'), 'data e hora da tentativa: ' || r.timestamp_log;
  ASSERT v_falha1 = currval('zelta_mat.sq_integracao_log'), 'a chave vem de zelta_mat.sq_integracao_log';

  v_falha2 := zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1001', 'Falha na Execução', NULL, NULL, NULL, 0, 0);
  ASSERT (SELECT resolve_integracao FROM zelta_mat.integracao_log WHERE id_integracao_log = v_falha1) = 1,
    'uma nova falha não resolve a anterior';
  ASSERT (SELECT id_tervantaapi_contingencia FROM zelta_mat.integracao_log WHERE id_integracao_log = v_falha2) IS NULL,
    'contingência 0 significa nenhuma';
  -- pending rows of other keys, identifiers and resources stay pending
  v_outra := zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1002', 'Falha na Execução', NULL, NULL, NULL, 0, 0);
  PERFORM zelta_mat.pkg_integracao_log__inserir_log(2, 'enviarRecebimento (Ordem Compra Gado)', '1001', 'Falha na Execução', NULL, NULL, NULL, 0, 0);
  PERFORM zelta_mat.pkg_integracao_log__inserir_log(1, 'excluirRecebimento (Ordem Compra Gado)', '1001', 'Falha na Execução', NULL, NULL, NULL, 0, 0);

  v_ok := zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1001', 'Resolvido', '{}', '{"result": 1}', 'OK', 0, 0);
  ASSERT (SELECT resolve_integracao FROM zelta_mat.integracao_log WHERE id_integracao_log = v_ok) = 0, 'sucesso não fica pendente';
  ASSERT (SELECT count(*) FROM zelta_mat.integracao_log
           WHERE id_integracao_log IN (v_falha1, v_falha2) AND resolve_integracao = 0 AND id_resolve_integracao = v_ok) = 2,
    'as duas falhas da mesma chave e operação devem ficar resolvidas pela nova linha';
  ASSERT (SELECT count(*) FROM zelta_mat.integracao_log WHERE resolve_integracao = 1) = 3,
    'falhas de outra chave, recurso ou operação continuam pendentes';

  -- Offline counts as done; a failure with the resolve flag closes the earlier pending ones too.
  v_id := zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1002', 'Falha na Execução', NULL, NULL, NULL, 1, 0);
  ASSERT (SELECT resolve_integracao FROM zelta_mat.integracao_log WHERE id_integracao_log = v_id) = 1, 'a própria falha continua pendente';
  ASSERT (SELECT id_resolve_integracao FROM zelta_mat.integracao_log WHERE id_integracao_log = v_outra) = v_id,
    'p_resolve_pendencia = 1 resolve as pendências anteriores';
  v_id := zelta_mat.pkg_integracao_log__inserir_log(2, 'enviarRecebimento (Ordem Compra Gado)', '1001', 'Offline', NULL, NULL, NULL, 0, NULL);
  ASSERT NOT EXISTS (SELECT 1 FROM zelta_mat.integracao_log WHERE id_integracao_recurso = 2 AND resolve_integracao = 1),
    'Offline resolve as pendências do recurso';
END $$;
