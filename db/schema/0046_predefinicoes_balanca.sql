-- The presets shipped for the indicators Brazilian plants mostly have. Positions count from 1 at
-- the frame's first character (the generic parser's way); codes of characters are decimal.
--
-- Toledo continuous output, 7-E-1: STX SWA SWB SWC, weight (6 digits), tare (6 digits, only in the
-- long form), CR, checksum. SWA bits 0-2 give the decimal point (code - 2 decimals); SWB bit 0 net,
-- bit 1 negative, bit 2 over range, bit 3 in motion. The frame is cut by its length after STX (17
-- with the tare, 11 without), since the checksum may itself be a CR.
INSERT INTO zelta_pcp.predefinicao_balanca (
    nome, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
    inicio_string, fim_string, posicoes_peso, tamanho_string, numero_decimais, posicoes_estab, caracter_estab,
    utiliza_estabilizacao_balanca, quantidade_verificacao_peso, mascara_string_peso,
    posicao_status_estab, mascara_status_estab, valor_status_estab,
    posicao_status_negativo, mascara_status_negativo, valor_status_negativo,
    posicao_status_sobrecarga, mascara_status_sobrecarga, valor_status_sobrecarga,
    posicao_status_liquido, mascara_status_liquido, valor_status_liquido,
    posicao_status_decimais, mascara_status_decimais, deslocamento_decimais,
    posicao_polaridade, caracter_negativo, sinal_campo_peso, tamanho_quadro, verifica_checksum) VALUES
  ('Toledo contínuo (com tara e checksum)', 9600, 7, 1, 'Par', 'Nenhum',
    2, 13, 5, 6, 0, 0, NULL, 1, 0, '#,##0.00',
    3, 8, 0,  3, 2, 2,  3, 4, 4,  3, 1, 1,  2, 7, 2,
    0, '-', 0, 17, 1),
  ('Toledo contínuo (sem tara)', 9600, 7, 1, 'Par', 'Nenhum',
    2, 13, 5, 6, 0, 0, NULL, 1, 0, '#,##0.00',
    3, 8, 0,  3, 2, 2,  3, 4, 4,  3, 1, 1,  2, 7, 2,
    0, '-', 0, 11, 1),
-- Líder LD2052, 8-N-1: STX, polarity (" " or "-"), weight (6 digits, kg), status ("E" stable,
-- "O" in motion, "S" over range), ETX.
  ('Líder LD2052', 9600, 8, 1, 'Nenhum', 'Nenhum',
    2, 3, 3, 6, 0, 9, 'E', 1, 0, '#,##0',
    0, 0, 0,  0, 0, 0,  9, 255, 83,  0, 0, 0,  0, 0, 0,
    2, '-', 0, 0, 0),
-- Weightech in the "ST,GS" format, 8-N-1: "ST" stable / "US" unstable / "OL" over range, ",",
-- "GS" gross / "NT" net, ",", sign, weight with its decimal point (8 characters), unit, CR LF.
  ('Weightech ST,GS', 9600, 8, 1, 'Nenhum', 'Nenhum',
    0, 10, 8, 8, 2, 0, NULL, 1, 0, '#,##0.00',
    1, 255, 83,  0, 0, 0,  1, 255, 79,  4, 255, 78,  0, 0, 0,
    7, '-', 0, 0, 0),
-- Generic STX/ETX, 8-N-1: STX, "E" stable / "O" in motion, weight (6 characters, a leading "-"
-- for a negative one), ETX.
  ('Genérico STX/ETX', 9600, 8, 1, 'Nenhum', 'Nenhum',
    2, 3, 3, 6, 0, 2, 'E', 1, 0, '#,##0',
    0, 0, 0,  0, 0, 0,  0, 0, 0,  0, 0, 0,  0, 0, 0,
    0, '-', 1, 0, 0);
