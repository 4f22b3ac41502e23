SELECT E.codigo_equipamento,
       E.carimbo_recepcao,
       T.codigo_tipo,
       T.descricao,
       T.visibilidade_compras
  FROM ZELTA_FRO.EQUIPAMENTO E
  JOIN ZELTA_FRO.TIPO_FROTA T ON T.codigo_tipo = E.codigo_tipo
 WHERE replace(E.numero_placa, ' ', '') = replace(CAST(:numero_placa AS text), ' ', '')  -- the plate mask writes a blank after the letters
   AND E.uf_placa = CAST(:uf_placa AS text)
 ORDER BY E.codigo_equipamento
