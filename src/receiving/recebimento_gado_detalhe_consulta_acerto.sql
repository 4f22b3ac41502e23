SELECT a.encerrado FROM zelta_pec.acerto a
 WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado
   AND a.encerrado = 1
   AND COALESCE(a.cancelado, 0) <> 1
