SELECT est.codigo_orgao_sefaz,
       lpad(CASE pec.utiliza_cnpj_sefaz WHEN 1 THEN pec.cnpj ELSE pec.cpf_cnpj END, 14, '0') cpf_cnpj,
       COALESCE(p.cnpj_propriedade, 0) cnpj_propriedade,
       CASE pec.possui_cnpj WHEN 0 THEN pec.cpf_cnpj ELSE pec.cnpj END cnpj_pecuarista,
       zelta.so_numero(en.cpf_cnpj) cnpj_entidade
  FROM ZELTA_PEC.PROPRIEDADE_RURAL p
  JOIN ZELTA_FIN.CEP cep ON cep.cep = p.cep
  JOIN ZELTA_FIN.CIDADE cid ON cid.id_cidade = cep.codigo_cidade
  JOIN ZELTA_MAT.ESTADO est ON est.uf = cid.uf
  JOIN ZELTA_VEN.ENTIDADE en ON en.id_entidade = p.id_entidade
  LEFT JOIN ZELTA_PEC.PECUARISTA pec ON pec.id_entidade = en.id_entidade
 WHERE p.id_propriedade_rural = :id_propriedade_rural
