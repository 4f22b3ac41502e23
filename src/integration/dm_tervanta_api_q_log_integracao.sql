SELECT l.identificador,
       a.nome nomeapi,
       COALESCE(l.chave_caracter, l.chave) chave,
       l.id_tervantaapi_contingencia
  FROM zelta_mat.integracao_log l
  JOIN zelta_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso
  JOIN zelta_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api
 WHERE l.id_integracao_log = :ID_INTEGRACAO_LOG
