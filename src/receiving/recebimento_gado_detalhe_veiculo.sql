SELECT eq.codigo_equipamento,
       eq.carimbo_recepcao,
       eq.ativo_inativo,
       t.codigo_tipo,
       t.descricao
  FROM zelta_fro.equipamento eq
  JOIN zelta_fro.tipo_frota t ON t.codigo_tipo = eq.codigo_tipo
 WHERE replace(eq.numero_placa, ' ', '') = replace(:placa, ' ', '')  -- the plate mask writes a blank after the letters
   AND eq.uf_placa = :uf_placa
