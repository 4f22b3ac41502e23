SELECT p.*
  FROM zelta_pec.pesagem_gado p
 WHERE p.id_pesagem_gado IN (SELECT r.id_pesagem_gado
                               FROM zelta_pec.recebimento_gado r
                              WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)
 ORDER BY p.id_pesagem_gado
