SELECT e.id_entidade, e.nome
  FROM zelta_ven.entidade e
 WHERE e.codigo_entidade = :codigo_entidade
