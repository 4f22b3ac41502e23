SELECT zelta_mat.pkg_integracao_log__inserir_log(:p_id_integracao_recurso,
                                                 :p_identificador,
                                                 :p_chave,
                                                 :p_situacao,
                                                 :p_jsonenvio,
                                                 :p_jsonretorno,
                                                 :p_mensagemretorno,
                                                 :p_resolve_pendencia,
                                                 :p_id_tervantaapi_contingencia) id_integracao_log
