 select ra.id_recebimento_gado_assinatura 
   from zelta_pec.recebimento_gado_assinatura ra
  where ra.id_ordem_compra_gado = :id_ordem_compra_gado
  order by ra.data_conferencia desc , ra.id_recebimento_gado_assinatura desc
