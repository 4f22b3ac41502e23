-- Demo plant: scale parameters of the demo workstation, the integration registry and user permissions.

-- Scale models. Both are read with the generic frame parser (routine "G").
INSERT INTO zelta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES
  (1, 'TOLEDO', 'G'), (2, 'LIDER', 'G');

-- Workstation DEMO-BALANCA (the name the demo host gives as ClientName), for both companies.
-- The truck scale is a network scale on 127.0.0.1:4001 (the scale simulator). Its frame:
--   STX (code 2) | stability character ("E" stable, "O" oscillating) | weight, 6 digits, kg, no
--   decimals | ETX (code 3)
-- e.g. STX "E" "029740" ETX = 29,740 kg stable. Positions count from 1 at the STX.
INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca,
    armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, caracter_zerada, controle_fluxo,
    fim_string, inicio_string, intervalo_peso, mascara_string_peso, numero_decimais, paridade, porta,
    posicoes_estab, posicoes_peso, quantidade_verificacao_peso, sleep, tamanho_string,
    utiliza_estabilizacao_balanca, variacao_verificacao_peso, utiliza_estabilizacao_balancao,
    terminal_sem_porta_serial, porta_impressora_1) VALUES
  (1, 'DEMO-BALANCA', 1, 'TOLEDO', 0, 8, 1, 9600, 'E', 'O', 'Nenhum', 3, 2, 0, '#,##0', 0, 'Nenhum', 'COM1',
   2, 3, 3, 0, 6, 1, 0, 1, 0, 'LPT1'),
  (2, 'DEMO-BALANCA', 2, 'LIDER', 0, 8, 1, 9600, 'E', 'O', 'Nenhum', 3, 2, 0, '#,##0', 0, 'Nenhum', 'COM1',
   2, 3, 3, 0, 6, 1, 0, 1, 0, 'LPT1');

INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao, padrao,
                                              comunicacao, ip, ip_porta, porta, detectar_porta_serial) VALUES
  (1, 1, 1, 'Balança rodoviária (rede)', 1, 'I', '127.0.0.1', 4001, NULL, 0),
  (2, 1, 1, 'Balança rodoviária (serial, reserva)', 0, 'S', NULL, NULL, 'COM3', 0),
  (3, 2, 2, 'Balança rodoviária (rede)', 1, 'I', '127.0.0.1', 4001, NULL, 0);

-- Workstation DEMO-SERIAL (ClientName=DEMO-SERIAL scripts/run), companies 1 and 2: a Toledo
-- indicator on the serial port COM3, which scripts/run points at the simulator replaying recorded
-- Toledo frames on a pseudo-terminal. Its frame settings are still the generic STX/ETX ones: the
-- plant picks the Toledo preset in the serial set-up of a weighing window (company 2 weighs its
-- trucks on the order detail's truck weighing, company 1 on each truck's receipt).
INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca,
    armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, caracter_zerada, controle_fluxo,
    fim_string, inicio_string, intervalo_peso, mascara_string_peso, numero_decimais, paridade, porta,
    posicoes_estab, posicoes_peso, quantidade_verificacao_peso, sleep, tamanho_string,
    utiliza_estabilizacao_balanca, variacao_verificacao_peso, utiliza_estabilizacao_balancao,
    terminal_sem_porta_serial, porta_impressora_1) VALUES
  (3, 'DEMO-SERIAL', 1, 'TOLEDO', 0, 8, 1, 9600, 'E', 'O', 'Nenhum', 3, 2, 0, '#,##0', 0, 'Nenhum', 'COM3',
   2, 3, 3, 0, 6, 1, 0, 1, 0, 'LPT1'),
  (4, 'DEMO-SERIAL', 2, 'TOLEDO', 0, 8, 1, 9600, 'E', 'O', 'Nenhum', 3, 2, 0, '#,##0', 0, 'Nenhum', 'COM3',
   2, 3, 3, 0, 6, 1, 0, 1, 0, 'LPT1');
INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao, padrao,
                                              comunicacao, ip, ip_porta, porta, detectar_porta_serial) VALUES
  (4, 3, 1, 'Balança rodoviária (serial)', 1, 'S', NULL, NULL, 'COM3', 0),
  (5, 4, 2, 'Balança rodoviária (serial)', 1, 'S', NULL, NULL, 'COM3', 0);

-- Integration registry. The slaughter-data API and the webhook receiver are expected on loopback
-- ports of the demo machine; the credentials are demo values.
INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (1, 'TERVANTAAPI', 'http://127.0.0.1:8088', 'demo', 'demo-senha-api'),
  (2, 'TervantaWebhooks', 'http://127.0.0.1:8089/webhooks', 'demo', 'demo-senha-webhook');

INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico) VALUES
  (1, 1, 'Recebimento', '/api/v1/recebimento', NULL, 0),
  (2, 1, 'EscalaAbate', '/api/v1/escala-abate', NULL, 0),
  (3, 1, 'PesagemAbate', '/api/v1/pesagem-abate', NULL, 0),
  (4, 2, 'RecebimentoAnimais', 'recebimento-animais', NULL, 0);

-- A user limited to company 2 who may only look: the suite's read-only auditor.
INSERT INTO zelta.usuario_permissao (usuario, no_insert, no_update, no_delete) VALUES
  ('consulta', 1, 1, 1);
INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES
  ('consulta', 2);

INSERT INTO zelta.mensagem_restricao (nome_restricao, mensagem) VALUES
  ('entidade_codigo_entidade_uk', 'Já existe uma entidade com este código. Informe outro código.'),
  ('parametro_balanca_estacao_uk', 'Esta estação já possui parâmetros de balança para a empresa.');
