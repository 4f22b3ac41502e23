update zelta_pec.ordem_compra_gado
   set id_propriedade_rural_receb = :id_propriedade_rural_receb,
       id_entidade_proprietario_receb = :id_entidade_proprietario_receb
 where id_ordem_compra_gado = :id_ordem_compra_gado
   and COALESCE(id_propriedade_rural_receb, 0) = 0
