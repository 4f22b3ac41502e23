SELECT P.id_propriedade_rural "Propriedade Rural", P.inscricao_produtor "Inscrição Produtor", P.cep "Cep",
       P.cnpj_propriedade "CNPJ", P.endereco || ', ' || COALESCE(P.numero, '') "Endereço", P.telefone "Telefone"
  FROM zelta_pec.propriedade_rural P
 WHERE P.id_entidade = :ID_ENTIDADE
/* Clausula WHERE */
/* Clausula ORDER BY */
