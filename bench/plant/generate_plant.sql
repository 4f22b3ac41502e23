-- A plant-sized database for the benchmarks: five years of slaughter days on three lines with
-- about 250 purchase orders a day each, with their items, receipts, received items, slaughter lots
-- producer invoices and truck weighings; 100 000 entities and 30 000 farms. Loaded into a migrated database
-- (scripts/db create) by scripts/bench; foreign keys are not re-checked during the bulk load.
\set ON_ERROR_STOP 1
SET session_replication_role = replica;
SET synchronous_commit = off;

INSERT INTO zelta_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MT', 'Mato Grosso', 51), ('GO', 'Goiás', 52)
ON CONFLICT DO NOTHING;
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Bancada Ltda', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, balanca, tipo_lote_abate) VALUES (1, 1, 'TOLEDO', 'M');
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa, exibicao_assessor_recebimento) VALUES (1, 'R');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
SELECT l, 1, 'Abate Bovinos - Linha ' || l, 1, 'M' FROM generate_series(1, 3) l;
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES
  (1, 'Boi', 'M'), (2, 'Vaca', 'F'), (3, 'Novilha', 'F'), (4, 'Garrote', 'M');
INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra para industrialização');
INSERT INTO zelta_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Boiadeiro');
INSERT INTO zelta_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, uf_placa, ativo_inativo, carimbo_recepcao)
SELECT v, 1, CASE WHEN v = 1 THEN 'ABC1D23' ELSE 'VEI' || lpad(v::text, 4, '0') END, 'MT', 'A', 'REC-' || v
  FROM generate_series(1, 3000) v;

INSERT INTO zelta_fin.cidade (id_cidade, codigo, descricao, uf)
SELECT c, c, 'Cidade ' || c, CASE WHEN c % 2 = 0 THEN 'MT' ELSE 'GO' END FROM generate_series(1, 500) c;
INSERT INTO zelta_fin.cep (cep, codigo_cidade)
SELECT lpad((78000000 + c)::text, 8, '0'), (c % 500) + 1 FROM generate_series(1, 5000) c;

INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, ativa)
SELECT e, e, 'Pecuarista ' || e, 'Fazendeiro ' || e, lpad(e::text, 11, '0'), CASE WHEN e % 50 = 0 THEN 0 ELSE 1 END
  FROM generate_series(1, 100000) e;
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep)
SELECT p, 'Fazenda ' || p, (p * 7) % 100000 + 1, lpad((78000000 + (p % 5000) + 1)::text, 8, '0')
  FROM generate_series(1, 30000) p;
INSERT INTO zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada, distancia)
SELECT p, 1, k, CASE k WHEN 'T' THEN p % 80 ELSE 50 + p % 400 END
  FROM generate_series(1, 30000) p, (VALUES ('T'), ('A')) t(k);

-- Orders: day d before tomorrow, line l, number n. Tomorrow's orders are still being received.
INSERT INTO zelta_pec.ordem_compra_gado
  (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_acessor, id_entidade_proprietario,
   id_propriedade_rural, data_compra, data_abate, valor_total, usuario, situacao, observacao_recebimento)
SELECT d * 750 + (l - 1) * 250 + n, 1, l,
       ((d * 750 + n) * 13) % 100000 + 1,
       ((d * 750 + (l - 1) * 250 + n) * 7) % 100000 + 1,
       ((d * 750 + (l - 1) * 250 + n) * 11) % 30000 + 1,
       current_date + 1 - d - 5, current_date + 1 - d, 150000 + n * 10, 'comprador',
       CASE WHEN d > 0 THEN 'RE' WHEN n % 3 = 0 THEN 'RE' WHEN n % 3 = 1 THEN 'AP' ELSE 'FE' END,
       CASE WHEN n % 10 = 0 THEN 'Chegada prevista pela manhã' END
  FROM generate_series(0, 5 * 365 - 1) d, generate_series(1, 3) l, generate_series(1, 250) n;

INSERT INTO zelta_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, valor_unitario)
SELECT o.id_ordem_compra_gado * 2 + s - 1, o.id_ordem_compra_gado, s, 20 + (o.id_ordem_compra_gado + s) % 20, 3500
  FROM zelta_pec.ordem_compra_gado o, generate_series(1, 2) s;

-- Receipts: one truck per received order, two for every other one; each truck with its own
-- weighing (gross, tare, net) and, on the day before, the document check of its order.
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, id_pesagem_gado, conferente, data_emissao, data_embarque, data_chegada,
       placa_caminhao, uf_placa, km_recebimento, data_fechamento, usuario_fechamento)
SELECT o.id_ordem_compra_gado * 2 + t - 1, o.id_ordem_compra_gado, o.id_propriedade_rural, o.id_entidade_proprietario,
       o.id_ordem_compra_gado * 2 + t - 1, 'conferente', o.data_abate - interval '1 day',
       o.data_abate - interval '16 hours', o.data_abate - interval '10 hours', 'ABC1D23', 'MT', 120,
       CASE WHEN o.data_abate <= current_date THEN o.data_abate END, CASE WHEN o.data_abate <= current_date THEN 'conferente' END
  FROM zelta_pec.ordem_compra_gado o, generate_series(1, 2) t
 WHERE o.situacao = 'RE'
   AND (t = 1 OR o.id_ordem_compra_gado % 2 = 0);

INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, id_propriedade_rural, peso_bruto, tara,
       peso_liquido, data_peso_bruto, data_tara, balanceiro, quantidade_bovino, placa_caminhao, uf_placa, km_rodado,
       data_embarque, data_chegada, data)
SELECT r.id_pesagem_gado, r.id_ordem_compra_gado, r.id_propriedade_rural, 31000 + r.id_recebimento_gado % 4000, 12500,
       18500 + r.id_recebimento_gado % 4000, r.data_chegada, r.data_chegada + interval '2 hours', 'balanceiro',
       40 + r.id_recebimento_gado % 20, r.placa_caminhao, r.uf_placa, r.km_recebimento, r.data_embarque, r.data_chegada,
       r.data_chegada
  FROM zelta_pec.recebimento_gado r;

INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
SELECT r.id_recebimento_gado * 2 + s - 1, r.id_recebimento_gado, s, 20 + (r.id_recebimento_gado + s) % 20
  FROM zelta_pec.recebimento_gado r, generate_series(1, 2) s;

INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, situacao_lote)
SELECT o.id_ordem_compra_gado, o.id_ordem_compra_gado, o.id_ordem_compra_gado % 1000, o.id_ordem_compra_gado % 250 + 1,
       o.data_abate, 'F'
  FROM zelta_pec.ordem_compra_gado o;

INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_recebimento_gado,
       id_propriedade_rural, id_entidade, codigo_natureza_operacao, numero_nota_fiscal_produtor, serie,
       data_emissao, valor_total, modelo_documento_fiscal, especie)
SELECT r.id_recebimento_gado, r.id_ordem_compra_gado, r.id_recebimento_gado, r.id_propriedade_rural,
       r.id_entidade_proprietario, 1101, r.id_recebimento_gado, '1', r.data_emissao, 150000, 4, 'NFP'
  FROM zelta_pec.recebimento_gado r;

-- New receipts and weighings are numbered after the generated ones.
SELECT setval('zelta_pec.sq_recebimento_gado', (SELECT max(id_recebimento_gado) FROM zelta_pec.recebimento_gado)::bigint),
       setval('zelta_pec.sq_pesagem_gado', (SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado)::bigint);

SET session_replication_role = origin;
ANALYZE;
