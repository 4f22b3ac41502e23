-- Demo plant: registers. Two companies of a meat-packing group in Mato Grosso and Goiás, their
-- production lines, producers, farms, advisers, carriers, drivers, vehicles, species and breeds.
-- Documents (CPF, CNPJ) are made up but carry valid check digits; credentials are demo values.

INSERT INTO zelta_mat.estado (uf, nome, codigo_regiao_uf, codigo_orgao_sefaz) VALUES
  ('MT', 'Mato Grosso', 'CO', 51), ('GO', 'Goiás', 'CO', 52), ('MS', 'Mato Grosso do Sul', 'CO', 50),
  ('TO', 'Tocantins', 'N', 17), ('PA', 'Pará', 'N', 15), ('SP', 'São Paulo', 'SE', 35),
  ('MG', 'Minas Gerais', 'SE', 31), ('PR', 'Paraná', 'S', 41);

-- City ids are their IBGE codes, so that postal codes reach them by either column.
INSERT INTO zelta_fin.cidade (id_cidade, codigo, descricao, uf) VALUES
  (5101803, 5101803, 'Barra do Garças', 'MT'), (5100201, 5100201, 'Água Boa', 'MT'),
  (5106257, 5106257, 'Nova Xavantina', 'MT'), (5102603, 5102603, 'Canarana', 'MT'),
  (5102504, 5102504, 'Cáceres', 'MT'), (5103403, 5103403, 'Cuiabá', 'MT'),
  (5218805, 5218805, 'Rio Verde', 'GO'), (5218300, 5218300, 'Porangatu', 'GO'),
  (5220009, 5220009, 'São Miguel do Araguaia', 'GO'), (5213806, 5213806, 'Mozarlândia', 'GO'),
  (5212204, 5212204, 'Jussara', 'GO'), (5208707, 5208707, 'Goiânia', 'GO');

INSERT INTO zelta_fin.cep (cep, codigo_cidade, logradouro, bairro) VALUES
  ('78600000', 5101803, NULL, 'Zona Rural'), ('78635000', 5100201, NULL, 'Zona Rural'),
  ('78690000', 5106257, NULL, 'Zona Rural'), ('78640000', 5102603, NULL, 'Zona Rural'),
  ('78200000', 5102504, NULL, 'Zona Rural'), ('78005000', 5103403, 'Avenida Getúlio Vargas', 'Centro'),
  ('75901000', 5218805, NULL, 'Zona Rural'), ('76550000', 5218300, NULL, 'Zona Rural'),
  ('76590000', 5220009, NULL, 'Zona Rural'), ('76700000', 5213806, NULL, 'Zona Rural'),
  ('76270000', 5212204, NULL, 'Zona Rural'), ('74003010', 5208707, 'Rua 4', 'Setor Central');

-- Company 1 approves its purchase orders before receiving them; company 2 receives closed purchases.
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf) VALUES
  (1, 'Frigorífico Boi Dourado Ltda', 'Boi Dourado - Barra do Garças', '99.385.466/0001-10', '133004520', 'MT'),
  (2, 'Frigorífico Vale do Araguaia S.A.', 'Vale do Araguaia - Mozarlândia', '56.792.514/0001-81', '104522870', 'GO');

INSERT INTO zelta.config_zelta (id_config_zelta, calculo_faturamento, codigo_pais_empresa, layout_ticket_balancao_receb,
                                lotes_abate_manual_reservados, utiliza_ordem_recebimento, arquivo_balancao,
                                permite_pecuarista_nulo_oc)
VALUES (1, 'METODO_A', 55, 'LAYOUT_B', 0, 0, NULL, 1);

INSERT INTO zelta_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES
  (0, 'Tributada integralmente', 1), (40, 'Isenta', 2), (41, 'Não tributada', 2),
  (51, 'Diferimento', 3), (90, 'Outras', 1);

INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES
  (1101, 'Compra para industrialização'),
  (2101, 'Compra para industrialização - fora do estado'),
  (1901, 'Entrada para industrialização por encomenda'),
  (2901, 'Entrada para industrialização por encomenda - fora do estado');

-- ICMS group 1: purchases inside the state are deferred, from other states taxed.
INSERT INTO zelta_ven.item_grupo_icms (sequencial_grupo_icms, codigo_natureza_operacao, codigo_situacao_tributaria, destino) VALUES
  (1, 1101, 51, 'CO'), (1, 2101, 0, 'CO'), (1, 1901, 41, 'CO'), (1, 2901, 41, 'CO'),
  (1, 1101, 51, 'N'),  (1, 2101, 0, 'N');

INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, pesagem_recebimento, pesagem_item_recebimento,
                                  itens_compra_automatico, itens_recebido_automatico, informar_veiculo_ponto1, balanca,
                                  tipo_lote_abate, sequencial_grupo_icms, natureza_fora_estado, natureza_dentro_estado,
                                  local_recebimento_animais) VALUES
  (1, 1, 0, 0, 1, 1, 1, 'TOLEDO', 'M', 1, 2101, 1101, 'Curral'),
  (2, 0, 1, 0, 0, 1, 0, 'LIDER',  'A', 1, 2101, 1101, 'Baia');

INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa, exibicao_assessor_recebimento) VALUES
  (1, 'R'), (2, 'F');

INSERT INTO zelta_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) VALUES
  (1, '000000000'), (2, '000000000');

-- Production lines. Line 1 announces receipts to the slaughter-data API in offline mode (logged,
-- not sent); line 2 weighs received animals per item; lines 3 and 6 are inactive; line 4 is boning.
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      pesagem_item_recebimento, utiliza_integ_api_tervanta, modo_operacao_integracao) VALUES
  (1, 1, 'Abate Bovinos - Linha 1', 1, 'M', 0, 1, 1),
  (2, 1, 'Abate Bovinos - Linha 2 (pesagem por item)', 1, 'M', 1, 0, 0),
  (3, 1, 'Abate Bovinos - Linha 3 (desativada)', 0, 'M', 0, 0, 0),
  (4, 1, 'Desossa', 1, 'D', 0, 0, 0),
  (5, 2, 'Abate Bovinos', 1, 'M', 0, 0, 0),
  (6, 2, 'Abate Bovinos - Reserva', 0, 'M', 0, 0, 0);

INSERT INTO zelta_pcp.tervantaapi_contingencia (id_tervantaapi_contingencia, id_linha_producao, data_inicio, data_fim, motivo) VALUES
  (1, 1, current_date - 20 + time '06:10', current_date - 20 + time '14:45', 'Queda do link de internet da planta');

INSERT INTO zelta_ven.produto (codigo_material, descricao, unidade) VALUES
  (10001, 'BOI GORDO VIVO', 'CB'), (10002, 'VACA GORDA VIVA', 'CB'), (10003, 'NOVILHA VIVA', 'CB'),
  (10004, 'GARROTE VIVO', 'CB'), (10005, 'TOURO VIVO', 'CB'), (10006, 'BEZERRO VIVO', 'CB');

INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES
  (1, 10, 'Nelore'), (2, 20, 'Angus'), (3, 30, 'Cruzado Industrial (Nelore x Angus)'), (4, 40, 'Brahman'),
  (5, 50, 'Senepol'), (6, 60, 'Tabapuã'), (7, 70, 'Mestiço');

INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, ativo, codigo_material_recebimento, id_raca_padrao) VALUES
  (1, 'Boi', 'M', 1, 10001, 1), (2, 'Vaca', 'F', 1, 10002, 1), (3, 'Novilha', 'F', 1, 10003, 1),
  (4, 'Garrote', 'M', 1, 10004, NULL), (5, 'Touro', 'M', 1, 10005, NULL), (6, 'Bezerro', 'M', 0, 10006, NULL);

-- Destinations: the export markets demand the signature check; a refused check on the EU list moves
-- the lots down to the domestic market.
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, rebaixa_procedencia_lote_aut,
                                     ativo, prioridade, tipo_destino) VALUES
  (1, 'Exportação União Europeia (Lista Trace)', 1, 1, 1, 1, 'P'),
  (2, 'Exportação China', 1, 0, 1, 2, 'P'),
  (3, 'Mercado Interno', 0, 0, 1, 3, 'P'),
  (4, 'Mercado Interno - Regional', 0, 0, 1, 4, 'P'),
  (5, 'Exportação Chile (suspenso)', 0, 0, 0, 5, 'P'),
  (6, 'Abate Sanitário', 0, 0, 1, NULL, 'S');

INSERT INTO zelta_pec.motivo_recusa_documentacao (id_motivo_recusa_documentacao, motivo) VALUES
  (1, 'Assinatura da GTA diverge do cartão de assinatura'),
  (2, 'Nota fiscal do produtor sem assinatura'),
  (3, 'Documentação incompleta (GTA ou nota fiscal ausente)'),
  (4, 'Responsável não autorizado pelo produtor');

INSERT INTO zelta_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (1, 1, 'Cliente'), (2, 2, 'Fornecedor'), (3, 3, 'Transportadora'), (4, 5, 'Pecuarista'),
  (5, 6, 'Funcionário'), (6, 7, 'Assessor Pecuário');

INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, ativa) VALUES
  -- producers
  (101, 1001, 'João Batista de Oliveira', 'Fazenda Santa Luzia', '723.662.998-77', 1),
  (102, 1002, 'Maria Aparecida Rodrigues', NULL, '988.737.674-43', 1),
  (103, 1003, 'Antônio Carlos Ferreira', NULL, '484.449.278-05', 1),
  (104, 1004, 'Agropecuária Santa Fé Ltda', 'Agro Santa Fé', '27.951.144/0001-80', 1),
  (105, 1005, 'José Roberto Mendes', NULL, '791.310.093-10', 1),
  (106, 1006, 'Luiz Fernando Cardoso', NULL, '010.141.085-94', 1),
  (107, 1007, 'Sebastião Alves Pereira', NULL, '534.029.464-16', 1),
  (108, 1008, 'Francisca das Chagas Lima', NULL, '370.520.027-52', 1),
  (109, 1009, 'Pedro Henrique Almeida', NULL, '872.760.789-57', 1),
  (110, 1010, 'Agropecuária Rio das Mortes S.A.', 'Rio das Mortes', '86.548.921/0001-09', 1),
  (111, 1011, 'Raimundo Nonato Souza', NULL, '432.913.149-80', 0),
  (112, 1012, 'Geraldo Magela Costa', NULL, '546.147.624-41', 0),
  (113, 1013, 'Ana Paula Martins Guimarães', NULL, '428.546.297-44', 1),
  (114, 1014, 'Valdir Antônio Schneider', NULL, '718.518.504-14', 1),
  -- livestock advisers
  (201, 2001, 'Assessoria Pecuária Rocha Ltda', 'Rocha Assessoria', '48.726.592/0001-50', 1),
  (202, 2002, 'Marcelo Augusto Rocha', 'Marcelão do Gado', '979.360.330-50', 1),
  (203, 2003, 'Cláudio Henrique Bastos', 'Cláudio Bastos', '850.597.192-27', 1),
  -- carriers
  (301, 3001, 'Transportes Boiadeiro Araguaia Ltda', 'Boiadeiro Araguaia', '55.659.887/0001-16', 1),
  (302, 3002, 'Rodoboi Transportes de Animais Ltda', 'Rodoboi', '88.133.957/0001-57', 1),
  (303, 3003, 'Transportadora Pantanal Cargas Vivas Ltda', 'Pantanal Cargas Vivas', '14.427.005/0001-00', 1),
  (304, 3004, 'Expresso Xavante Transportes Ltda', 'Expresso Xavante', '11.506.319/0001-00', 0),
  -- employees (drivers, receiving staff)
  (401, 4001, 'Edson Carlos da Silva', NULL, '561.829.407-94', 1),
  (402, 4002, 'Reginaldo Souza Campos', NULL, '440.504.612-34', 1),
  (403, 4003, 'Wanderley Gomes Ribeiro', NULL, '792.651.876-03', 1),
  (404, 4004, 'Osmar Pereira Lima', NULL, '002.714.652-98', 0),
  (405, 4005, 'Carlos Eduardo Pereira', NULL, '098.276.888-55', 1),
  (406, 4006, 'Juliana Ferreira Campos', NULL, '442.720.398-14', 1);

INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT e.id_entidade, t.id_tipo_entidade
  FROM zelta_ven.entidade e
  JOIN zelta_ven.tipo_entidade t
    ON (e.id_entidade BETWEEN 101 AND 199 AND t.codigo_tipo_entidade IN (5, 2))
    OR (e.id_entidade BETWEEN 201 AND 299 AND t.codigo_tipo_entidade = 7)
    OR (e.id_entidade BETWEEN 301 AND 399 AND t.codigo_tipo_entidade = 3)
    OR (e.id_entidade BETWEEN 401 AND 499 AND t.codigo_tipo_entidade = 6);

-- Producers: individuals by CPF, the two companies by CNPJ (also towards the tax authority); the
-- producer's documents are kept as digits.
INSERT INTO zelta_pec.pecuarista (id_pecuarista, id_entidade, cnpj, cpf_cnpj, possui_cnpj, utiliza_cnpj_sefaz)
SELECT e.id_entidade - 100, e.id_entidade,
       CASE WHEN length(e.cpf_cnpj) = 18 THEN zelta.so_numero(e.cpf_cnpj) END,
       zelta.so_numero(e.cpf_cnpj),
       CASE WHEN length(e.cpf_cnpj) = 18 THEN 1 ELSE 0 END,
       CASE WHEN length(e.cpf_cnpj) = 18 THEN 1 ELSE 0 END
  FROM zelta_ven.entidade e
 WHERE e.id_entidade BETWEEN 101 AND 199;

INSERT INTO zelta_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social)
SELECT e.codigo_entidade + 4000, e.id_entidade, e.nome
  FROM zelta_ven.entidade e
 WHERE e.id_entidade BETWEEN 101 AND 199;

-- A one-page PDF card (what a plant scans from the producer's paper card) with the producer's name
-- and document; the Helvetica text is Latin-1, as the PDF's standard fonts expect.
CREATE FUNCTION pg_temp.demo_pdf_texto(t text) RETURNS bytea LANGUAGE sql IMMUTABLE AS $$
  SELECT convert_to(replace(replace(replace(t, '\', '\\'), '(', '\('), ')', '\)'), 'LATIN1')
$$;
CREATE FUNCTION pg_temp.demo_cartao_assinatura_pdf(nome text, documento text) RETURNS bytea
LANGUAGE plpgsql AS $$
DECLARE
  conteudo bytea := 'BT /F1 16 Tf 30 150 Td ('::bytea || pg_temp.demo_pdf_texto('CARTÃO DE ASSINATURA - DEMONSTRAÇÃO')
    || ') Tj /F1 12 Tf 0 -30 Td ('::bytea || pg_temp.demo_pdf_texto('Produtor: ' || nome)
    || ') Tj 0 -20 Td ('::bytea || pg_temp.demo_pdf_texto('Documento: ' || documento)
    || ') Tj /F2 20 Tf 0 -45 Td ('::bytea || pg_temp.demo_pdf_texto(nome) || ') Tj ET'::bytea;
  objetos bytea[] := ARRAY[
    '<< /Type /Catalog /Pages 2 0 R >>'::bytea,
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>'::bytea,
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 460 220] /Contents 4 0 R /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>'::bytea,
    ('<< /Length ' || length(conteudo) || ' >>' || chr(10) || 'stream' || chr(10))::bytea || conteudo
      || (chr(10) || 'endstream')::bytea,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>'::bytea,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Times-Italic /Encoding /WinAnsiEncoding >>'::bytea];
  pdf bytea := ('%PDF-1.4' || chr(10))::bytea;
  posicoes int[] := '{}';
  xref text;
BEGIN
  FOR i IN 1 .. array_length(objetos, 1) LOOP
    posicoes := posicoes || length(pdf);
    pdf := pdf || (i || ' 0 obj' || chr(10))::bytea || objetos[i] || (chr(10) || 'endobj' || chr(10))::bytea;
  END LOOP;
  xref := 'xref' || chr(10) || '0 ' || (array_length(objetos, 1) + 1) || chr(10) || '0000000000 65535 f ' || chr(10);
  FOR i IN 1 .. array_length(posicoes, 1) LOOP
    xref := xref || lpad(posicoes[i]::text, 10, '0') || ' 00000 n ' || chr(10);
  END LOOP;
  RETURN pdf || convert_to(xref || 'trailer' || chr(10) || '<< /Size ' || (array_length(objetos, 1) + 1)
    || ' /Root 1 0 R >>' || chr(10) || 'startxref' || chr(10) || length(pdf) || chr(10) || '%%EOF' || chr(10), 'UTF8');
END $$;

-- Signature cards. José Roberto Mendes (1005) has only a card that was replaced: orders of his for
-- export cannot be received until a current card is attached.
INSERT INTO zelta_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, cartao_assinatura_nome,
                                             cartao_assinatura_arquivo, data_vigencia)
SELECT row_number() OVER (ORDER BY p.id_pecuarista), p.id_pecuarista,
       'cartao_assinatura_' || p.id_entidade || '.pdf',
       pg_temp.demo_cartao_assinatura_pdf(e.nome, e.cpf_cnpj),
       CASE WHEN e.codigo_entidade = 1005 THEN current_date - 400 END
  FROM zelta_pec.pecuarista p
  JOIN zelta_ven.entidade e ON e.id_entidade = p.id_entidade
 WHERE e.codigo_entidade IN (1001, 1003, 1004, 1005, 1009, 1010, 1013);

-- Farms, with the producer's state registration and the farm's postal code.
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, cnpj_propriedade,
                                         inscricao_produtor, endereco, numero, telefone) VALUES
  (1,  'Fazenda Santa Luzia',     101, '78600000', NULL,            '133118452', 'Rodovia BR-070, km 32', 'S/N', '(66) 99981-2233'),
  (2,  'Fazenda Boa Esperança',   102, '78635000', NULL,            '133205577', 'Estrada Vicinal Água Boa - Cocalinho, km 18', 'S/N', '(66) 99622-4510'),
  (3,  'Fazenda São Jorge',       103, '78690000', NULL,            '133387120', 'Rodovia MT-448, km 45', 'S/N', '(66) 99704-1180'),
  (4,  'Fazenda Santa Fé',        104, '78640000', 27951144000180,  '133440981', 'Rodovia MT-020, km 60', 'S/N', '(66) 3478-2200'),
  (5,  'Fazenda Três Irmãos',     105, '78200000', NULL,            '133512346', 'Estrada do Jauru, km 12', 'S/N', '(65) 99955-7021'),
  (6,  'Fazenda Rio Manso',       106, '78600000', NULL,            '133609873', 'Rodovia BR-158, km 110', 'S/N', '(66) 99810-3344'),
  (7,  'Fazenda Recanto do Boi',  107, '78635000', NULL,            '133701425', 'Estrada da Serra Azul, km 7', 'S/N', '(66) 99933-6612'),
  (8,  'Fazenda Água Limpa',      108, '76590000', NULL,            '104118870', 'Rodovia GO-164, km 22', 'S/N', '(62) 99840-1299'),
  (9,  'Fazenda Bela Vista',      109, '76700000', NULL,            '104227712', 'Estrada Mozarlândia - Nova Crixás, km 30', 'S/N', '(62) 99661-0098'),
  (10, 'Fazenda Rio das Mortes',  110, '78690000', 86548921000109,  '133845670', 'Rodovia BR-158, km 64', 'S/N', '(66) 3438-1500'),
  (11, 'Fazenda Lagoa Dourada',   111, '76270000', NULL,            '104336621', 'Rodovia GO-070, km 15', 'S/N', '(62) 99750-2231'),
  (12, 'Fazenda Serra Azul',      113, '76550000', NULL,            '104441872', 'Rodovia BR-153, km 8', 'S/N', '(62) 99877-4410'),
  (13, 'Fazenda Capão Bonito',    114, '75901000', NULL,            '104559003', 'Estrada da Gameleira, km 26', 'S/N', '(64) 99903-8871'),
  (14, 'Fazenda Ouro Verde',      101, '78640000', NULL,            '133118460', 'Rodovia MT-020, km 88', 'S/N', '(66) 99981-2233'),
  (15, 'Fazenda Cachoeirinha',    112, '76700000', NULL,            '104661390', 'Estrada do Araguaia, km 41', 'S/N', '(62) 99611-7702');

-- Road distances to each plant: company 1 in Barra do Garças (MT), company 2 in Mozarlândia (GO).
INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia)
SELECT d.farm, d.empresa, t.tipo, CASE t.tipo WHEN 'T' THEN d.terra ELSE d.asfalto END
  FROM (VALUES (1, 1, 18, 32), (1, 2, 18, 290), (2, 1, 24, 180), (2, 2, 24, 410), (3, 1, 35, 140),
               (4, 1, 22, 210), (5, 1, 12, 560), (6, 1, 40, 110), (7, 1, 9, 175), (8, 2, 30, 95),
               (8, 1, 30, 330), (9, 2, 28, 30), (9, 1, 28, 240), (10, 1, 15, 150), (11, 2, 12, 120), (12, 2, 8, 210),
               (12, 1, 8, 420), (13, 2, 26, 380), (13, 1, 26, 350), (14, 1, 34, 230), (15, 2, 41, 60))
       AS d(farm, empresa, terra, asfalto)
 CROSS JOIN (VALUES ('T'), ('A')) AS t(tipo);

-- Fazenda Rio Manso is blocked; Fazenda Recanto do Boi was blocked and released again.
INSERT INTO zelta_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo, usuario) VALUES
  (6, current_date - 10 + time '09:15', 'B', 'Embargo ambiental em apuração (área com desmatamento não autorizado)', 'gerente.compras'),
  (7, current_date - 60 + time '14:02', 'B', 'GTA com pendência junto ao INDEA', 'gerente.compras'),
  (7, current_date - 31 + time '10:40', 'D', 'Pendência de GTA regularizada', 'gerente.compras');

-- Carriers; the producer's own freight has no entity of its own.
INSERT INTO zelta_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES
  (1, 301, 'Transportes Boiadeiro Araguaia Ltda'),
  (2, 302, 'Rodoboi Transportes de Animais Ltda'),
  (3, 303, 'Transportadora Pantanal Cargas Vivas Ltda'),
  (4, 304, 'Expresso Xavante Transportes Ltda'),
  (5, NULL, 'Frete Próprio do Pecuarista');

-- Employees: drivers, and the receiving staff. USERNAME 'operador' is the demo's login user.
INSERT INTO zelta_rh.funcionario (codigo_funcionario, id_entidade, nome, username, situacao,
                                  permite_recepcionar_especie, permite_pesomanual_recebimento) VALUES
  (4001, 401, 'Edson Carlos da Silva', NULL, 'A', 0, 0),
  (4002, 402, 'Reginaldo Souza Campos', NULL, 'A', 0, 0),
  (4003, 403, 'Wanderley Gomes Ribeiro', NULL, 'A', 0, 0),
  (4004, 404, 'Osmar Pereira Lima', NULL, 'A', 0, 0),
  (4005, 405, 'Carlos Eduardo Pereira', 'operador', 'A', 1, 1),
  (4006, 406, 'Juliana Ferreira Campos', 'balanca', 'A', 0, 1),
  (4007, NULL, 'Alcides Moura Neto', NULL, 'D', 0, 0);

INSERT INTO zelta_fro.tipo_frota (codigo_tipo, descricao, visibilidade_compras) VALUES
  (1, 'Carreta Boiadeira (3 eixos)', 1), (2, 'Truck Boiadeiro', 1), (3, 'Bitrem Boiadeiro', 1),
  (4, 'Carreta Boiadeira Dois Andares', 1), (9, 'Veículo de Apoio', 0);

-- Vehicles: most carry the plant's reception stamp; QCA7E03 has none and OAZ1B94 is inactive.
INSERT INTO zelta_fro.equipamento (codigo_equipamento, codigo_tipo, descricao, numero_placa, uf_placa, ativo_inativo, carimbo_recepcao) VALUES
  (1, 1, 'Scania R440 + carreta boiadeira', 'QBX2F41', 'MT', 'A', 'REC-MT-0457'),
  (2, 2, 'Mercedes-Benz Atego 2426 boiadeiro', 'RAU8C15', 'MT', 'A', 'REC-MT-0512'),
  (3, 3, 'Volvo FH 540 bitrem boiadeiro', 'PKD4J72', 'GO', 'A', 'REC-GO-0139'),
  (4, 1, 'Volvo FH 460 + carreta boiadeira', 'QCA7E03', 'MT', 'A', NULL),
  (5, 4, 'Scania G420 + carreta dois andares', 'NJT3H58', 'GO', 'A', 'REC-GO-0201'),
  (6, 2, 'Ford Cargo 2429 boiadeiro', 'OAZ1B94', 'MT', 'I', 'REC-MT-0099'),
  (7, 9, 'Toyota Hilux (apoio)', 'RBC5G20', 'MT', 'A', NULL);

INSERT INTO zelta_pec.categoria_pesagem (id_categoria_pesagem, descricao, visualiza_recebimento) VALUES
  (1, 'Recebimento de Gado', 1), (2, 'Expedição de Subprodutos', 0), (3, 'Pesagem Avulsa', 1);

-- Weighings registered at the truck scale that receiving may take over.
INSERT INTO zelta_pec.pesagem (id_pesagem, id_categoria_pesagem, placa, uf_placa, data_criacao, peso_bruto, data_peso_bruto,
                               tara, data_tara, peso_liquido, observacao, cancelado) VALUES
  (1, 1, 'PKD4J72', 'GO', current_date + time '07:42', 41860, current_date + time '07:42', 23110, current_date + time '08:55', 18750, 'Bitrem com 35 bois - Fazenda Serra Azul', 0),
  (2, 1, 'QCA7E03', 'MT', current_date + time '09:20', 29300, current_date + time '09:20', 17480, current_date + time '10:05', 11820, 'Carreta sem carimbo de recepção', 0),
  (3, 3, 'NJT3H58', 'GO', current_date - 1 + time '16:31', 33610, current_date - 1 + time '16:31', 19920, current_date - 1 + time '17:12', 13690, 'Pesagem avulsa - conferência', 0),
  (4, 1, 'RAU8C15', 'MT', current_date - 1 + time '11:05', 14980, current_date - 1 + time '11:05', 9870, NULL, 5110, 'Pesagem cancelada - leitura duplicada', 1),
  (5, 2, 'RBC5G20', 'MT', current_date + time '08:10', 3120, current_date + time '08:10', 2240, current_date + time '08:40', 880, 'Sebo bovino', 0),
  (6, 1, 'QBX2F41', 'MT', current_date - 6 + time '13:00', 30110, current_date - 6 + time '13:00', 17620, current_date - 6 + time '14:02', 12490, 'Recebimento antigo', 0);
