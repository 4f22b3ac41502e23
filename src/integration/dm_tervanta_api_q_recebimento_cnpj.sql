SELECT substr(zelta.so_numero(e.cgc), 1, 20) cnpj
  FROM zelta_pec.ordem_compra_gado oc
  JOIN zelta_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa
 WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
