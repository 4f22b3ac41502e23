SELECT max(c.id_tervantaapi_contingencia) id_tervantaapi_contingencia
  FROM zelta_pcp.tervantaapi_contingencia c
 WHERE c.id_linha_producao = :ID_LINHA_PRODUCAO
   AND c.data_fim IS NULL
