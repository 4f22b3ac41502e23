UPDATE zelta_mat.integracao_recurso ir
   SET ponteiro_integracao = :PONTEIRO_INTEGRACAO,
       ultima_mensagem = :ULTIMA_MENSAGEM
 WHERE ir.id_integracao_recurso = :ID_INTEGRACAO_RECURSO
