SELECT oc.codigo_empresa,
       CASE WHEN n.codigo_natureza_operacao IN (1901, 2901) THEN 'B' ELSE 'N' END tipo,
       n.id_ordem_compra_gado id_ordem_compra,
       CASE n.modelo_documento_fiscal
         WHEN 1 THEN '1B'
         WHEN 4 THEN '04'
         WHEN 5 THEN '55'
         WHEN 6 THEN '01'
         WHEN 7 THEN 'GTA'
         ELSE ''
       END modelo_documento,
       n.especie,
       n.numero_nota_fiscal_produtor documento,
       n.serie,
       n.chave_acesso,
       p.cpf_cnpj cnpj,
       pr.cnpj_propriedade cnpj_propriedade_rural,
       n.data_emissao,
       n.data_entrada,
       n.valor_total,
       n.id_nota_fiscal_produtor
  FROM zelta_pec.ordem_compra_gado oc
  JOIN zelta_pec.nota_fiscal_produtor n ON n.id_ordem_compra_gado = oc.id_ordem_compra_gado
  JOIN zelta_ven.entidade p ON p.id_entidade = n.id_entidade
  LEFT JOIN zelta_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural
 WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY n.id_nota_fiscal_produtor
