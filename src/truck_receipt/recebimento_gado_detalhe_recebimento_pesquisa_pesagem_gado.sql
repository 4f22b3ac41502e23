SELECT P.ID_PESAGEM_GADO "Código",
       P.PLACA_CAMINHAO "Placa",
       P.DATA "Data",
       P.MOTORISTA "Motorista"
  FROM ZELTA_PEC.PESAGEM_GADO P
 WHERE P.ID_ORDEM_COMPRA_GADO = CAST(:id_ordem_compra_gado AS numeric)
/* Clausula WHERE */
/* Clausula ORDER BY */
