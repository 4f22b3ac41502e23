SELECT balanca, pesagem_recebimento, itens_compra_automatico, itens_recebido_automatico,
       pesagem_item_recebimento, tipo_lote_abate
  FROM ZELTA_PEC.PARAMETROS
 WHERE codigo_empresa = :codigo_empresa
