SELECT CAST(M.MODELO AS numeric) MODELO_DOCUMENTO_FISCAL, M.DESCRICAO DESCRICAO_DOCUMENTO_FISCAL
  FROM (VALUES (1, '1B - Nota Fiscal Avulsa'),
               (4, '04 - Nota Fiscal de Produtor'),
               (5, '55 - Nota Fiscal Eletrônica'),
               (6, '01 - Nota Fiscal Modelo 1'),
               (7, 'GTA - Guia Trânsito Animal')) AS M (MODELO, DESCRICAO)
 ORDER BY M.MODELO
