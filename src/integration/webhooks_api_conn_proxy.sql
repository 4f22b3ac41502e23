SELECT ir.proxy
  FROM zelta_mat.integracao_api ia
  JOIN zelta_mat.integracao_recurso ir ON ir.id_integracao_api = ia.id_integracao_api
 WHERE ir.stored_procedure = :SERVICO
   AND upper(ia.nome) = :NOME_API
 ORDER BY ir.id_integracao_recurso
