 delete from zelta_pec.recebimento_gado_assinatura ra
  where ra.id_ordem_compra_gado = :id_ordem_compra_gado
    and ra.id_recebimento_gado_assinatura = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
    and not exists (select 1
                      from zelta_pec.recebimento_gado r
                     where r.id_recebimento_gado_assinatura = ra.id_recebimento_gado_assinatura)
