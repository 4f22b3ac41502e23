SELECT eq.codigo_equipamento,
       eq.carimbo_recepcao,
       eq.ativo_inativo,
       t.codigo_tipo,
       t.descricao
  FROM zelta_fro.equipamento eq
  JOIN zelta_fro.tipo_frota t ON t.codigo_tipo = eq.codigo_tipo
 WHERE eq.numero_placa = :placa
   AND eq.uf_placa = :uf_placa
