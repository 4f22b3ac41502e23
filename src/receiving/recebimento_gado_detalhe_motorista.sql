SELECT f.id_entidade
  FROM zelta_rh.funcionario f
 WHERE f.codigo_funcionario = :codigo_funcionario
