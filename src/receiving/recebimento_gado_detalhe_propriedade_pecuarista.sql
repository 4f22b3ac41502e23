 Select /*PRG# 3411*/ p.id_propriedade_rural 
   from zelta_pec.propriedade_rural p
   join zelta_ven.entidade e on e.id_entidade = p.id_entidade
  where e.codigo_entidade = :codigo_pecuarista
    and p.id_propriedade_rural = :id_propriedade_rural
