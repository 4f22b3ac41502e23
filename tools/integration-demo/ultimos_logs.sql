SELECT l.id_integracao_log,
       l.timestamp_log quando,
       a.nome api,
       l.identificador,
       l.chave,
       l.situacao,
       l.resolve_integracao,
       l.id_resolve_integracao,
       left(replace(coalesce(l.mensagem_retorno, ''), chr(10), ' '), 100) mensagem
  FROM zelta_mat.integracao_log l
  LEFT JOIN zelta_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso
  LEFT JOIN zelta_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api
 ORDER BY l.id_integracao_log DESC
 LIMIT :LIMITE
