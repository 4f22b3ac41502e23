INSERT INTO zelta_mat.integracao_log
       (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
        json_envio, json_retorno, mensagem_retorno, resolve_integracao)
VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,
        :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)
