-- Demo plant: the first truck of order 1003 was unloaded this morning and its 30 steers still wait
-- to be put into pens, so that a person can open its item ("Altera Item") on the truck receipt and
-- allocate the heads over the stockyard's pens. The order has two places in the slaughter schedule
-- (lots 804 and 810, numbered by hand: company 1 numbers its lots, "M"), none closed and no carcass
-- weighed yet; it is traced, so its new pens come traced.

INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, id_propriedade_rural, peso_bruto, tara, peso_liquido,
    data_peso_bruto, data_tara, balanceiro, quantidade_bovino, placa_caminhao, uf_placa, km_rodado, motorista,
    data_embarque, data_chegada, observacao, data)
VALUES (3014, 1003, 4, 33480, 17590, 15890, current_date + time '09:40', current_date + time '10:35', 'balanca', 30,
        'RAU8C15', 'MT', 120, 'Reginaldo Souza Campos', current_date + time '07:15', current_date + time '09:30',
        'Bois ainda no desembarcadouro.', current_date + time '09:40');

INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario,
    id_pesagem_gado, sequencial_transportadora, codigo_tipo_frota, equipamento_codigo, codigo_motorista,
    conferente, data_emissao, observacao, tempo_viagem, meio_transporte, pecuarista_principal,
    data_embarque, data_chegada, motorista, km_recebimento, km_negociado, placa_caminhao, uf_placa, minuta)
SELECT 2014, 1003, 4, 104, 3014, 1, 2, 2, 4002, 'operador', o.data_abate, 'Brincos SISBOV conferidos na descarga.',
       '02:15', 'CA', 0, p.data_embarque, p.data_chegada, p.motorista, p.km_rodado, 0, p.placa_caminhao, p.uf_placa, '004516'
  FROM zelta_pec.ordem_compra_gado o
  JOIN zelta_pec.pesagem_gado p ON p.id_pesagem_gado = 3014
 WHERE o.id_ordem_compra_gado = 1003;

INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade)
VALUES (5015, 2014, 1, 1, 30);
