SELECT F.codigo_funcionario "Código",
       F.nome "Nome"
  FROM ZELTA_RH.FUNCIONARIO F
  JOIN zelta_ven.v_entidade V ON V.id_entidade = F.id_entidade
 WHERE F.SITUACAO = 'A'
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY F.nome
