SELECT substr(zelta.so_numero(e.cgc), 1, 20) cnpj
  FROM zelta_pec.lote_abate l
  JOIN zelta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN zelta_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
