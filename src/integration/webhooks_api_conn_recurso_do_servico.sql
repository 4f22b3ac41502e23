SELECT ir.nome_recurso
  FROM zelta_mat.integracao_api ia
  JOIN zelta_mat.integracao_recurso ir ON ir.id_integracao_api = ia.id_integracao_api
 WHERE ir.stored_procedure = :SERVICO
   AND strpos(upper(ia.nome), upper(:NOME_API)) > 0
   AND ia.url IS NOT NULL
 ORDER BY ir.id_integracao_recurso
