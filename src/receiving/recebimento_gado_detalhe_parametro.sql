SELECT balanca,
       pesagem_recebimento,
       itens_compra_automatico,
       itens_recebido_automatico,
       pesagem_item_recebimento,
       tipo_lote_abate,
       informar_veiculo_ponto1
  FROM zelta_pec.parametros
 WHERE codigo_empresa = :codigo_empresa
