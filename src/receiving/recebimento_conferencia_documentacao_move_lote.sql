 UPDATE zelta_pec.lote_abate 
    SET id_destino_abate = :id_destino_abate 
  WHERE id_ordem_compra_gado = :id_ordem_compra_gado
