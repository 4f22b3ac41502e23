SELECT ir.id_integracao_recurso
  FROM zelta_mat.integracao_recurso ir
 WHERE upper(ir.nome_recurso) = upper(:NOME_RECURSO)
   AND strpos(upper(ir.stored_procedure), upper(:SERVICO)) > 0
 ORDER BY ir.id_integracao_recurso
 LIMIT 1
