SELECT count(*) pendentes
  FROM zelta_mat.integracao_log l
 WHERE l.id_integracao_recurso = :ID_INTEGRACAO_RECURSO
   AND l.id_integracao_log < :ID_NOVO
   AND l.identificador = :IDENTIFICADOR
   AND l.chave = :CHAVE
   AND l.resolve_integracao = 1
