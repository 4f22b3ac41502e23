-- Demo plant: the purchase orders to be slaughtered tomorrow (relative to the day the demo is loaded,
-- so the receiving list always opens on them), with the trucks already received today, their
-- weighings, items, pens and producer invoices, plus a few orders of the last days.
--
-- Receiving list for tomorrow:
--   line 1 (company 1, orders approved first): AP 1001 1003 1004 1005 1010, RE 1002 1006 listed;
--     FE 1007, AB 1008, CA 1009 not listed.
--   line 2 (company 1, item weighing): AP 1011 1012 1014, RE 1013.
--   line 5 (company 2, closed purchases received): FE 1015 1016 1017 1018, RE 1019 listed;
--     AP 1020 and CA 1024 not listed.

-- Access key of an electronic invoice (44 digits, check digit by modulus 11 with weights 2..9).
CREATE FUNCTION pg_temp.chave_nfe(p_uf int, p_data date, p_doc text, p_serie int, p_numero int, p_codigo int)
  RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  k text := lpad(p_uf::text, 2, '0') || to_char(p_data, 'YYMM') || lpad(zelta.so_numero(p_doc), 14, '0')
            || '55' || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0') || '1' || lpad(p_codigo::text, 8, '0');
  s int := 0; w int := 2; dv int;
BEGIN
  FOR i IN REVERSE 43..1 LOOP
    s := s + substr(k, i, 1)::int * w;
    w := CASE WHEN w = 9 THEN 2 ELSE w + 1 END;
  END LOOP;
  dv := 11 - s % 11;
  RETURN k || CASE WHEN dv > 9 THEN 0 ELSE dv END;
END $$;

INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_acessor,
    id_entidade_proprietario, id_propriedade_rural, id_destino_abate, sequencial_transportadora, id_ordem_compra_integracao,
    data_compra, data_abate, situacao, usuario, observacao_recebimento, pesar_balanca, peso_morto, rastreado)
SELECT o.id, o.empresa, o.linha, o.acessor, o.proprietario, o.propriedade, o.destino, o.transportadora, o.integracao,
       current_date + o.dias_compra + time '10:30', (current_date + o.dias_abate)::timestamp, o.situacao, o.usuario,
       o.observacao, o.pesar_balanca, o.peso_morto, o.rastreado
  FROM (VALUES
    (1001, 1, 1, 201, 101, 1,  1, 1,    881001, -5, 1, 'AP', 'ricardo.moura', 'Bois de confinamento, lote rastreado para a União Europeia. Duas carretas.', 1, 0, 1),
    (1002, 1, 1, 202, 103, 3,  3, 2,    881002, -6, 1, 'RE', 'ricardo.moura', NULL, 1, 0, 0),
    (1003, 1, 1, 201, 104, 4,  1, 1,    881003, -4, 1, 'AP', 'ana.lucia',     'Gado rastreado SISBOV. Conferir brincos na descarga.', 1, 0, 1),
    (1004, 1, 1, 203, 105, 5,  2, 3,    881004, -3, 1, 'AP', 'ana.lucia',     'Vacas para exportação China.', 1, 0, 0),
    (1005, 1, 1, 202, 106, 6,  3, NULL, 881005, -3, 1, 'AP', 'ricardo.moura', 'Frete por conta do pecuarista.', 1, 0, 0),
    (1006, 1, 1, 203, 107, 7,  3, 2,    881006, -7, 1, 'RE', 'ana.lucia',     NULL, 1, 0, 0),
    (1007, 1, 1, 201, 108, 8,  3, 1,    881007, -2, 1, 'FE', 'ricardo.moura', 'Aguardando aprovação da gerência.', 1, 0, 0),
    (1008, 1, 1, 202, 109, 9,  3, NULL, NULL,   -1, 1, 'AB', 'ana.lucia',     'Negociação em andamento.', 1, 0, 0),
    (1009, 1, 1, 203, 113, 12, 3, NULL, 881009, -8, 1, 'CA', 'ricardo.moura', 'Cancelada: pecuarista desistiu da venda.', 1, 0, 0),
    (1010, 1, 1, 203, 113, 12, 3, 3,    881010, -5, 1, 'AP', 'ricardo.moura', 'Compra a peso morto (rendimento de carcaça).', 1, 1, 0),
    (1011, 1, 2, 201, 110, 10, 3, 1,    NULL,   -4, 1, 'AP', 'ana.lucia',     'Pesagem por lote na descarga.', 1, 0, 0),
    (1012, 1, 2, 202, 114, 13, 3, 2,    NULL,   -2, 1, 'AP', 'ricardo.moura', NULL, 0, 0, 0),
    (1013, 1, 2, 203, 102, 2,  3, 1,    NULL,   -6, 1, 'RE', 'ana.lucia',     NULL, 1, 0, 0),
    (1014, 1, 2, 201, 109, 9,  3, 3,    NULL,   -3, 1, 'AP', 'ricardo.moura', 'Gado entregue pela Fazenda Ouro Verde (parceria).', 1, 0, 0),
    (1015, 2, 5, 202, 108, 8,  3, 1,    NULL,   -5, 1, 'FE', 'paulo.henrique', 'Segunda carreta prevista para as 14h.', 1, 0, 0),
    (1016, 2, 5, 203, 109, 9,  3, 3,    NULL,   -4, 1, 'FE', 'paulo.henrique', NULL, 1, 0, 0),
    (1017, 2, 5, 202, 113, 12, 3, 2,    NULL,   -3, 1, 'FE', 'paulo.henrique', 'Inclui dois touros de descarte.', 1, 0, 0),
    (1018, 2, 5, 203, 114, 13, 3, NULL, NULL,   -2, 1, 'FE', 'paulo.henrique', NULL, 1, 0, 0),
    (1019, 2, 5, 201, 102, 2,  3, 2,    NULL,   -6, 1, 'RE', 'paulo.henrique', 'Gado de Mato Grosso (ICMS interestadual).', 1, 0, 0),
    (1020, 2, 5, 202, 113, 12, 3, NULL, NULL,   -1, 1, 'AP', 'paulo.henrique', NULL, 1, 0, 0),
    (1024, 2, 5, 203, 111, 11, 3, NULL, NULL,   -9, 1, 'CA', 'paulo.henrique', 'Cancelada: produtor inativado no cadastro.', 1, 0, 0),
    (1021, 1, 1, 201, 109, 9,  3, 1,    881021, -6, 0, 'RE', 'ana.lucia',     NULL, 1, 0, 0),
    (1022, 1, 1, 202, 101, 14, 3, 2,    881022, -8, -1, 'RE', 'ricardo.moura', NULL, 1, 0, 0),
    (1023, 1, 1, 201, 107, 7,  3, 2,    881023, -12, -3, 'AC', 'ana.lucia',    NULL, 1, 0, 0))
  AS o(id, empresa, linha, acessor, proprietario, propriedade, destino, transportadora, integracao, dias_compra,
       dias_abate, situacao, usuario, observacao, pesar_balanca, peso_morto, rastreado);

-- The farm the cattle of order 1014 come from was fixed at its first receipt: another supplier.
UPDATE zelta_pec.ordem_compra_gado SET id_propriedade_rural_receb = 14, id_entidade_proprietario_receb = 101
 WHERE id_ordem_compra_gado = 1014;

-- Company 1 approves its orders.
UPDATE zelta_pec.ordem_compra_gado
   SET data_aprovacao = data_compra + interval '1 day' - interval '1 hour', usuario_aprovacao = 'gerente.compras'
 WHERE codigo_empresa = 1 AND situacao IN ('AP', 'RE', 'AC');

INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, valor_unitario) VALUES
  (1001, 1, 40, 5200.00), (1001, 2, 10, 3900.00),
  (1002, 1, 25, 5100.00), (1002, 3, 12, 3600.00),
  (1003, 1, 60, 5300.00),
  (1004, 2, 30, 3850.00),
  (1005, 1, 18, 5050.00), (1005, 4, 6, 3300.00),
  (1006, 2, 20, 3750.00), (1006, 3, 8, 3550.00),
  (1007, 1, 22, 5150.00),
  (1008, 2, 15, 3700.00),
  (1009, 1, 30, 5000.00),
  (1010, 1, 35, 5250.00),
  (1011, 1, 45, 5150.00), (1011, 2, 15, 3800.00),
  (1012, 3, 20, 3500.00),
  (1013, 2, 28, 3700.00),
  (1014, 1, 24, 5100.00),
  (1015, 1, 30, 5000.00),
  (1016, 2, 25, 3650.00),
  (1017, 1, 20, 5050.00), (1017, 5, 2, 6200.00),
  (1018, 3, 40, 3450.00),
  (1019, 2, 28, 3700.00),
  (1020, 1, 18, 4950.00),
  (1024, 2, 12, 3600.00),
  (1021, 1, 22, 5100.00),
  (1022, 1, 20, 5000.00), (1022, 2, 6, 3700.00),
  (1023, 2, 24, 3650.00);

UPDATE zelta_pec.ordem_compra_gado o
   SET valor_total = (SELECT sum(i.quantidade * i.valor_unitario) FROM zelta_pec.item_ordem_compra_gado i
                       WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado);

-- Signature check of order 1001 (European Union list), done when its first truck arrived.
INSERT INTO zelta_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, id_ordem_compra_gado, id_pecuarista_assinatura,
    data_conferencia, usuario_conferencia, responsavel_propriedade_nome, responsavel_propriedade_cpf,
    id_motivo_recusa_documentacao, documentacao_aceita) VALUES
  (7001, 1001, 1, current_date + time '07:02', 'operador', 'João Batista de Oliveira', '723.662.998-77', NULL, 1);

-- Truck weighings (kg).
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, id_propriedade_rural, peso_bruto, tara, peso_liquido,
    data_peso_bruto, data_tara, balanceiro, quantidade_bovino, placa_caminhao, uf_placa, km_rodado, motorista,
    data_embarque, data_chegada, observacao, data)
SELECT p.id, p.ordem, p.farm, p.bruto, p.tara, p.bruto - p.tara,
       current_date + p.dia + p.h_bruto, current_date + p.dia + p.h_tara, 'balanca', p.qtd, p.placa, p.uf, p.km, p.motorista,
       current_date + p.dia + p.h_chegada - p.viagem, current_date + p.dia + p.h_chegada, p.obs, current_date + p.dia + p.h_bruto
  FROM (VALUES
    (3001, 1001, 1,  29740, 17620, 0, time '07:10', time '08:20', 22, 'QBX2F41', 'MT', 50,  'Edson Carlos da Silva',   time '06:55', interval '1 hour 25 minutes', 'Primeira carreta da ordem.'),
    (3002, 1002, 3,  31280, 17910, 0, time '07:20', time '08:35', 25, 'RAU8C15', 'MT', 175, 'Reginaldo Souza Campos',  time '07:10', interval '3 hours 30 minutes', NULL),
    (3003, 1002, 3,  21540, 16600, 0, time '08:05', time '09:10', 12, 'NJT3H58', 'GO', 175, 'Wanderley Gomes Ribeiro', time '07:55', interval '3 hours 35 minutes', NULL),
    (3004, 1006, 7,  18020, 9860,  0, time '01:45', time '02:40', 20, 'RAU8C15', 'MT', 184, 'Reginaldo Souza Campos',  time '01:35', interval '3 hours 25 minutes', 'Chegada de madrugada.'),
    (3005, 1006, 7,  20950, 17630, 0, time '05:30', time '06:15', 8,  'QBX2F41', 'MT', 184, 'Edson Carlos da Silva',   time '05:20', interval '3 hours 20 minutes', NULL),
    (3006, 1010, 12, 42010, 23090, 0, time '07:42', time '08:55', 35, 'PKD4J72', 'GO', 428, 'Wanderley Gomes Ribeiro', time '07:30', interval '6 hours', 'Um animal chegou morto.'),
    (3007, 1011, 10, 32830, 16590, 0, time '07:00', time '08:30', 30, 'NJT3H58', 'GO', 165, 'Reginaldo Souza Campos',  time '06:50', interval '2 hours 50 minutes', NULL),
    (3008, 1015, 8,  26310, 17450, 0, time '07:31', time '08:14', 16, 'QCA7E03', 'MT', 125, 'Edson Carlos da Silva',   time '07:20', interval '2 hours 10 minutes', NULL),
    (3009, 1019, 2,  29110, 17630, 0, time '04:40', time '05:35', 28, 'QBX2F41', 'MT', 434, 'Reginaldo Souza Campos',  time '04:30', interval '8 hours 30 minutes', 'Viagem longa, gado tranquilo.'),
    (3010, 1013, 2,  28960, 17610, 0, time '04:20', time '05:05', 28, 'QBX2F41', 'MT', 204, 'Edson Carlos da Silva',   time '04:10', interval '3 hours 40 minutes', NULL),
    (3011, 1021, 9,  29620, 17600, -1, time '09:15', time '10:02', 22, 'QBX2F41', 'MT', 268, 'Edson Carlos da Silva',  time '09:05', interval '5 hours 10 minutes', NULL),
    (3012, 1022, 14, 31050, 17640, -2, time '08:40', time '09:31', 26, 'RAU8C15', 'MT', 264, 'Reginaldo Souza Campos', time '08:30', interval '4 hours 45 minutes', NULL),
    (3013, 1023, 7,  27460, 17610, -4, time '10:05', time '10:58', 24, 'QBX2F41', 'MT', 184, 'Edson Carlos da Silva',  time '09:55', interval '3 hours 15 minutes', NULL))
  AS p(id, ordem, farm, bruto, tara, dia, h_bruto, h_tara, qtd, placa, uf, km, motorista, h_chegada, viagem, obs);

-- Receipts (truck loads). Closed receipts belong to orders in "RE" or "AC".
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario,
    id_pesagem_gado, sequencial_transportadora, codigo_tipo_frota, equipamento_codigo, codigo_motorista,
    id_recebimento_gado_assinatura, conferente, data_emissao, observacao, tempo_viagem, meio_transporte, pecuarista_principal,
    data_embarque, data_chegada, motorista, km_recebimento, km_negociado, placa_caminhao, uf_placa, minuta,
    data_fechamento, usuario_fechamento)
SELECT r.id, r.ordem, r.farm, r.produtor, r.pesagem, r.transportadora, r.frota, r.equipamento, r.codigo_motorista,
       r.assinatura, 'operador', o.data_abate, r.obs,
       to_char(p.data_chegada - p.data_embarque, 'HH24:MI'), 'CA', r.principal,
       p.data_embarque, p.data_chegada, p.motorista, p.km_rodado, 0, p.placa_caminhao, p.uf_placa, r.minuta,
       CASE WHEN o.situacao IN ('RE', 'AC') THEN p.data_tara + interval '25 minutes' END,
       CASE WHEN o.situacao IN ('RE', 'AC') THEN 'operador' END
  FROM (VALUES
    (2001, 1001, 1,  101, 3001, 1, 1, 1, 4001, 7001, '004512', 0, 'Gado calmo, boa condição corporal.'),
    (2002, 1002, 3,  103, 3002, 2, 2, 2, 4002, NULL, '004513', 0, NULL),
    (2003, 1002, 3,  103, 3003, 2, 4, 5, 4003, NULL, '004514', 0, NULL),
    (2004, 1006, 7,  107, 3004, 2, 2, 2, 4002, NULL, '000871', 0, NULL),
    (2005, 1006, 7,  107, 3005, 1, 1, 1, 4001, NULL, '000872', 0, NULL),
    (2006, 1010, 12, 113, 3006, 3, 3, 3, 4003, NULL, '019002', 0, 'Um boi morto na carreta (asfixia).'),
    (2007, 1011, 10, 110, 3007, 1, 4, 5, 4002, NULL, '004520', 0, 'Primeira carga; segunda carreta amanhã cedo.'),
    (2008, 1015, 8,  108, 3008, 1, 1, 4, 4001, NULL, '007731', 0, NULL),
    (2009, 1019, 2,  102, 3009, 2, 1, 1, 4002, NULL, '007702', 0, NULL),
    (2010, 1013, 2,  102, 3010, 1, 1, 1, 4001, NULL, '004498', 0, NULL),
    (2011, 1021, 9,  109, 3011, 1, 1, 1, 4001, NULL, '004470', 0, NULL),
    (2012, 1022, 14, 101, 3012, 2, 2, 2, 4002, NULL, '004455', 0, NULL),
    (2013, 1023, 7,  107, 3013, 2, 1, 1, 4001, NULL, '000850', 0, NULL))
  AS r(id, ordem, farm, produtor, pesagem, transportadora, frota, equipamento, codigo_motorista, assinatura, minuta, principal, obs)
  JOIN zelta_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.ordem
  JOIN zelta_pec.pesagem_gado p ON p.id_pesagem_gado = r.pesagem;

UPDATE zelta_pec.ordem_compra_gado o
   SET data_fechamento = (SELECT max(r.data_fechamento) FROM zelta_pec.recebimento_gado r
                           WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado),
       usuario_fechamento = 'operador'
 WHERE o.situacao IN ('RE', 'AC');

INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade) VALUES
  (5001, 2001, 1, 1, 22), (5002, 2002, 1, 1, 25), (5003, 2003, 3, 2, 12), (5004, 2004, 2, 1, 20),
  (5005, 2005, 3, 3, 8),  (5006, 2006, 1, 1, 35), (5007, 2007, 1, 1, 30), (5008, 2008, 1, 1, 16),
  (5009, 2009, 2, 1, 28), (5010, 2010, 2, 1, 28), (5011, 2011, 1, 1, 22), (5012, 2012, 1, 1, 20),
  (5013, 2012, 2, 1, 6),  (5014, 2013, 2, 1, 24);

-- Slaughter lots: SEQUENCIA is the place in the day's slaughter schedule of the plant. Order 1003
-- comes in two trucks and has two places; the lot of order 1006 is already closed in the schedule.
INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, id_destino_abate, numero_lote, sequencia, data,
    situacao_lote, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento,
    data_liberacao_fat, usuario_liberacao_fat, integral, rastreado, habilitado_ue)
SELECT l.id, l.ordem, o.id_destino_abate, l.numero, l.seq, o.data_abate, l.situacao,
       CASE WHEN l.fechado THEN o.data_abate - interval '8 hours' END, CASE WHEN l.fechado THEN 'programador.abate' END,
       CASE WHEN l.encerrado THEN o.data_abate + interval '15 hours' END, CASE WHEN l.encerrado THEN 'supervisor.abate' END,
       CASE WHEN l.liberado THEN o.data_abate + interval '17 hours' END, CASE WHEN l.liberado THEN 'faturamento' END,
       1, coalesce(o.rastreado, 0), CASE WHEN o.id_destino_abate = 1 THEN 1 ELSE 0 END
  FROM (VALUES
    (801, 1001, 2451, 1,  'C', false, false, false),
    (802, 1002, 2452, 2,  'R', false, false, false),
    (803, 1006, 2453, 3,  'R', true,  false, false),
    (804, 1003, 2454, 4,  'C', false, false, false),
    (805, 1010, 2455, 5,  'C', false, false, false),
    (806, 1011, 2456, 6,  'C', false, false, false),
    (807, 1013, 2457, 7,  'R', false, false, false),
    (808, 1004, 2458, 8,  'C', false, false, false),
    (809, 1005, 2459, 9,  'C', false, false, false),
    (810, 1003, 2454, 10, 'C', false, false, false),
    (811, 1014, 2460, 11, 'C', false, false, false),
    (821, 1015, 7801, 1,  'C', false, false, false),
    (822, 1019, 7802, 2,  'R', false, false, false),
    (823, 1016, 7803, 3,  'C', false, false, false),
    (831, 1021, 2440, 3,  'R', true,  false, false),
    (832, 1022, 2431, 5,  'R', true,  true,  true),
    (833, 1023, 2410, 2,  'R', true,  true,  true))
  AS l(id, ordem, numero, seq, situacao, fechado, encerrado, liberado)
  JOIN zelta_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.ordem;

-- Pens: the received heads of each item in the stockyard, alive, dead, rejected or for emergency slaughter.
INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade,
    quantidade_morto, quantidade_rejeitado, quantidade_emergencia, observacao, rastreado, situacao) VALUES
  (901, 801, 5001, 4,  22, 0, 0, 0, NULL, 1, 'C'),
  (902, 802, 5002, 7,  25, 0, 0, 0, NULL, 0, 'R'),
  (903, 802, 5003, 8,  12, 0, 0, 0, NULL, 0, 'R'),
  (904, 803, 5004, 9,  20, 0, 0, 0, NULL, 0, 'R'),
  (905, 803, 5005, 9,  8,  0, 0, 0, NULL, 0, 'R'),
  (906, 805, 5006, 12, 18, 0, 0, 0, NULL, 0, 'C'),
  (907, 805, 5006, 13, 16, 1, 0, 0, 'Um animal chegou morto (asfixia na carreta).', 0, 'C'),
  (908, 806, 5007, 14, 29, 1, 0, 0, NULL, 0, 'C'),
  (909, 822, 5009, 3,  27, 0, 1, 0, 'Vaca rejeitada: claudicação.', 0, 'R'),
  (910, 807, 5010, 10, 28, 0, 0, 0, NULL, 0, 'R'),
  (911, 831, 5011, 3,  22, 0, 0, 0, NULL, 0, 'R'),
  (912, 832, 5012, 5,  20, 0, 0, 0, NULL, 0, 'R'),
  (913, 832, 5013, 5,  6,  0, 0, 0, NULL, 0, 'R'),
  (914, 833, 5014, 2,  24, 0, 0, 0, NULL, 0, 'R');

-- Line 2 weighs the animals of each item in groups as they come off the truck.
INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado, numero_curral,
    quantidade, peso, tara, manual, tipo_pesagem, data_criacao, usuario_criacao) VALUES
  (1, 908, 5007, 14, 15, 8120, 300, 0, 'V', current_date, 'balanca'),
  (2, 908, 5007, 14, 14, 7545, 300, 0, 'V', current_date, 'balanca'),
  (3, 908, 5007, 14, 1,  480,  0,   1, 'M', current_date, 'operador');

-- Carcass weighings of yesterday's slaughter (order 1022).
INSERT INTO zelta_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, peso2, tara, modificado, nome_terminal, origem)
SELECT 832, CASE WHEN n <= 20 THEN 1 ELSE 2 END, 2 * n - 1, 2 * n,
       CASE WHEN n <= 20 THEN 148.5 + (n % 7) * 2.1 ELSE 118.2 + (n % 5) * 1.7 END,
       CASE WHEN n <= 20 THEN 147.9 + (n % 6) * 2.3 ELSE 117.6 + (n % 4) * 1.9 END,
       1.2, 0, 'BALANCA-CARCACA-01', 'BAL'
  FROM generate_series(1, 26) AS n;

-- Producer invoices that came with the cattle, with their lines and sanitary certificates.
INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_recebimento_gado, id_propriedade_rural,
    id_entidade, codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, data_emissao, data_entrada,
    base_calculo_icms, aliquota_icms, valor_icms, valor_icms_frete_rec_origem, valor_total, modelo_documento_fiscal,
    especie, chave_acesso, forma_pagamento)
SELECT n.id, n.ordem, NULL, n.farm, n.entidade, n.natureza, n.numero, '1',
       current_date + n.dia + time '05:00', current_date + n.dia + time '09:00',
       n.base, n.aliquota, round(n.base * n.aliquota / 100, 2), 0, n.total, n.modelo,
       CASE n.modelo WHEN 5 THEN 'NFe' WHEN 6 THEN 'NF' WHEN 7 THEN 'GTA' ELSE 'NFP' END,
       CASE WHEN n.modelo = 5 THEN pg_temp.chave_nfe(e.codigo_orgao_sefaz::int, current_date + n.dia, en.cpf_cnpj, 1, n.numero, 40000000 + n.id) END,
       NULL
  FROM (VALUES
    (6001, 1001, 1,  101, 1101, 1523, 0,  114400.00, 0,         0.00,  4),
    (6002, 1002, 3,  103, 1101, 881,  0,  127500.00, 0,         0.00,  5),
    (6003, 1002, 3,  103, 1101, 882,  0,  43200.00,  0,         0.00,  5),
    (6004, 1006, 7,  107, 1101, 3310, 0,  103400.00, 0,         0.00,  4),
    (6005, 1015, 8,  108, 1101, 457,  0,  80000.00,  0,         0.00,  4),
    (6006, 1019, 2,  102, 2101, 1190, 0,  103600.00, 103600.00, 12.00, 4),
    (6007, 1013, 2,  102, 1101, 1188, 0,  103600.00, 0,         0.00,  4),
    (6008, 1021, 9,  109, 2101, 640,  -1, 112200.00, 112200.00, 12.00, 4),
    (6009, 1022, 14, 101, 1101, 1498, -2, 122200.00, 0,         0.00,  4),
    (6010, 1023, 7,  107, 1101, 3295, -4, 87600.00,  0,         0.00,  4))
  AS n(id, ordem, farm, entidade, natureza, numero, dia, total, base, aliquota, modelo)
  JOIN zelta_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.farm
  JOIN zelta_fin.cep c ON c.cep = pr.cep
  JOIN zelta_fin.cidade ci ON ci.id_cidade = c.codigo_cidade
  JOIN zelta_mat.estado e ON e.uf = ci.uf
  JOIN zelta_ven.entidade en ON en.id_entidade = n.entidade;

INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor, id_especie_gado, quantidade, valor,
                                                 base_calculo_icms, aliquota_icms, valor_icms) VALUES
  (6001, 1, 22, 114400.00, 0, 0, 0),
  (6002, 1, 25, 127500.00, 0, 0, 0),
  (6003, 3, 12, 43200.00, 0, 0, 0),
  (6004, 2, 20, 75000.00, 0, 0, 0), (6004, 3, 8, 28400.00, 0, 0, 0),
  (6005, 1, 16, 80000.00, 0, 0, 0),
  (6006, 2, 28, 103600.00, 103600.00, 12, 12432.00),
  (6007, 2, 28, 103600.00, 0, 0, 0),
  (6008, 1, 22, 112200.00, 112200.00, 12, 13464.00),
  (6009, 1, 20, 100000.00, 0, 0, 0), (6009, 2, 6, 22200.00, 0, 0, 0),
  (6010, 2, 24, 87600.00, 0, 0, 0);

INSERT INTO zelta_pec.atestado_sanitario (id_nota_fiscal_produtor, numero_atestado) VALUES
  (6001, 'GTA-MT 0458712'), (6002, 'GTA-MT 0458790'), (6003, 'GTA-MT 0458791'), (6004, 'GTA-MT 0457033'),
  (6004, 'GTA-MT 0457034'), (6005, 'GTA-GO 1120456'), (6006, 'GTA-MT 0458211'), (6007, 'GTA-MT 0458190'),
  (6008, 'GTA-GO 1120301'), (6009, 'GTA-MT 0457902'), (6010, 'GTA-MT 0456655');

-- The supplies department already entered the invoice of order 1019: it can no longer be deleted here.
INSERT INTO zelta_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_entrada) VALUES
  (1, 2, 33012, '1', current_date + time '10:15');
INSERT INTO zelta_mat.nota_entrada_documentos (sequencial_nota_entrada, id_nota_fiscal_produtor) VALUES (1, 6006);

-- Producer settlements: order 1022 and 1023 are settled; order 1021 had a settlement that was cancelled.
INSERT INTO zelta_pec.acerto (id_ordem_compra_gado, data_acerto, valor_total, encerrado, cancelado) VALUES
  (1022, current_date + time '08:30', 122200.00, 1, 0),
  (1023, current_date - 2 + time '16:00', 87600.00, 1, 0),
  (1021, current_date + time '11:00', 112200.00, 1, 1);

-- Integration log of the last days: the slaughter-data API works offline on line 1, and the webhook
-- receiver was once unreachable and accepted the same order later.
DO $$
BEGIN
  PERFORM zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1022', 'Offline',
            '{"cnpj": "99385466000110", "recebimento": [{"id_recebimento_gado": 2012}]}', NULL, NULL, 0, 0);
  PERFORM zelta_mat.pkg_integracao_log__inserir_log(1, 'enviarRecebimento (Ordem Compra Gado)', '1002', 'Offline',
            '{"cnpj": "99385466000110", "recebimento": [{"id_recebimento_gado": 2002}, {"id_recebimento_gado": 2003}]}', NULL, NULL, 0, 0);
END $$;
INSERT INTO zelta_mat.integracao_log (id_integracao_recurso, timestamp_log, identificador, chave, situacao, json_envio,
                                      json_retorno, mensagem_retorno, resolve_integracao) VALUES
  (4, to_char(current_date - 1 + time '17:02', 'DD/MM/YYYY HH24:MI:SS'), 'INCLUSÃO', '1022', 'Conexão Recusada (Servidor não está online)',
   '{"documento": "RecebimentoAnimais", "operacao": "insert", "id_integracao": 6009}', NULL,
   'Socket Error # 10061 Connection refused.', 1);
INSERT INTO zelta_mat.integracao_log (id_integracao_recurso, timestamp_log, identificador, chave, situacao, json_envio,
                                      json_retorno, mensagem_retorno, resolve_integracao) VALUES
  (4, to_char(current_date - 1 + time '17:20', 'DD/MM/YYYY HH24:MI:SS'), 'INCLUSÃO', '1022', 'Integração Concluida',
   '{"documento": "RecebimentoAnimais", "operacao": "insert", "id_integracao": 6009}',
   '{"status": "OK", "message": "Recebido"}', '{"status": "OK", "message": "Recebido"}', 0);
UPDATE zelta_mat.integracao_log l
   SET resolve_integracao = 0,
       id_resolve_integracao = (SELECT max(x.id_integracao_log) FROM zelta_mat.integracao_log x WHERE x.id_integracao_recurso = 4)
 WHERE l.id_integracao_recurso = 4 AND l.resolve_integracao = 1;
UPDATE zelta_mat.integracao_recurso
   SET ponteiro_integracao = to_char(current_date - 1 + time '17:20', 'DD/MM/YYYY HH24:MI:SS'), ultima_mensagem = 'Integração OK'
 WHERE id_integracao_recurso = 4;
