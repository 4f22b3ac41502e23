SELECT cp.id_carcaca_pesagem,
       cp.id_classificacao_pesagem,
       cp.carcaca1,
       cp.carcaca2,
       cp.peso1,
       cp.peso2,
       cp.id_qualidade_carcaca,
       cp.id_tipificacao_gado,
       cp.id_lote_abate,
       cp.id_especie_gado,
       cp.id_tipificacao_carcaca,
       cp.id_endereco_almoxarifado,
       cp.origem,
       cp.modificado,
       cp.tara,
       cp.id_ocorrencia_abate,
       cp.nome_terminal
  FROM zelta_pec.carcaca_pesagem cp
 WHERE cp.id_lote_abate = :ID_LOTE_ABATE
 ORDER BY cp.id_carcaca_pesagem
