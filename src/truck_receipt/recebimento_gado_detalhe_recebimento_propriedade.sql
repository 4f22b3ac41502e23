SELECT p.descricao
  FROM zelta_pec.propriedade_rural p
 WHERE p.id_propriedade_rural = :id_propriedade_rural
