SELECT T.sequencial_transportadora "Código",
       T.razao_social "Transportadora"
  FROM ZELTA_VEN.TRANSPORTADORA T
  JOIN zelta_ven.v_entidade V ON V.id_entidade = T.id_entidade
/* Clausula WHERE */
/* Clausula ORDER BY */
