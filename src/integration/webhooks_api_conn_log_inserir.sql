SELECT zelta_mat.pkg_integracao_log__registrar_tentativa(:ID_INTEGRACAO_RECURSO, :IDENTIFICADOR, :CHAVE, :SITUACAO,
                                                         :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO,
                                                         :RESOLVE_INTEGRACAO, :ULTIMA_MENSAGEM) ID_INTEGRACAO_LOG
