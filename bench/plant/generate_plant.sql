-- A plant-sized database for the benchmarks: five years of slaughter days on three lines with
-- about 250 purchase orders a day each, with their items, receipts, received items, slaughter lots
-- producer invoices and truck weighings; 100 000 entities and 30 000 farms. Loaded into a migrated database
-- (scripts/db create) by scripts/bench; foreign keys are not re-checked during the bulk load.
--
-- Entities and farms carry names like a real plant's register (people as "Antônio Carlos Pereira
-- da Silva", companies as "Agropecuária Santa Rita Ltda", farms as "Fazenda Boa Esperança"), so
-- that a word typed in a search matches as many rows as it would at a plant. Every choice comes
-- from a hash of the row's number: the same plant on every run.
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

-- sorteio(n, k, size): the k-th choice of row n among size options (1-based), the same on every run.
CREATE FUNCTION pg_temp.sorteio(n bigint, k integer, size integer) RETURNS integer
  LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT (abs(hashint8(n * 1000 + k)::bigint) % size)::integer + 1 $$;
-- A word list: sorteio over an array.
CREATE FUNCTION pg_temp.escolhe(n bigint, k integer, words text[]) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT words[pg_temp.sorteio(n, k, cardinality(words))] $$;
-- Digits of row n, k-th series, as a text of the given length.
CREATE FUNCTION pg_temp.digitos(n bigint, k integer, len integer) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT lpad(((abs(hashint8(n * 1000 + k)::bigint) * 7919 + n) % (10::bigint ^ len)::bigint)::text, len, '0') $$;

CREATE TEMP TABLE nomes (lista text PRIMARY KEY, palavras text[] NOT NULL);
INSERT INTO nomes VALUES
  ('homem', ARRAY['Antônio', 'José', 'João', 'Francisco', 'Carlos', 'Paulo', 'Pedro', 'Luiz', 'Marcos', 'Luís',
    'Gabriel', 'Rafael', 'Daniel', 'Marcelo', 'Bruno', 'Eduardo', 'Felipe', 'Raimundo', 'Rodrigo', 'Sebastião',
    'Geraldo', 'Manoel', 'Jorge', 'Sérgio', 'Fernando', 'Roberto', 'Ricardo', 'Márcio', 'Valdir', 'Osvaldo',
    'Ademir', 'Aparecido', 'Benedito', 'Juliano', 'Leandro', 'Adriano', 'Gilberto', 'Wellington', 'Júlio',
    'Otávio', 'Vicente', 'Joaquim', 'Alcides', 'Hélio', 'Nelson', 'Arlindo', 'Valter', 'Edson', 'Cícero', 'Irineu']),
  ('mulher', ARRAY['Maria', 'Ana', 'Francisca', 'Antônia', 'Adriana', 'Juliana', 'Márcia', 'Fernanda', 'Patrícia',
    'Aline', 'Sandra', 'Camila', 'Luciana', 'Cláudia', 'Rosângela', 'Vera', 'Lúcia', 'Helena', 'Terezinha',
    'Sônia', 'Aparecida', 'Cristina', 'Beatriz', 'Conceição', 'Marlene', 'Neusa', 'Cleide', 'Rosa', 'Eliane', 'Denise']),
  ('sobrenome', ARRAY['Silva', 'Santos', 'Oliveira', 'Souza', 'Rodrigues', 'Ferreira', 'Alves', 'Pereira', 'Lima',
    'Gomes', 'Costa', 'Ribeiro', 'Martins', 'Carvalho', 'Almeida', 'Lopes', 'Soares', 'Fernandes', 'Vieira',
    'Barbosa', 'Rocha', 'Dias', 'Nascimento', 'Andrade', 'Moreira', 'Nunes', 'Marques', 'Machado', 'Mendes',
    'Freitas', 'Cardoso', 'Ramos', 'Gonçalves', 'Santana', 'Teixeira', 'Araújo', 'Correia', 'Moraes',
    'Cavalcanti', 'Pinto', 'Campos', 'Borges', 'Queiroz', 'Prado', 'Coelho', 'Batista', 'Figueiredo', 'Brandão',
    'Caldeira', 'Junqueira', 'Paranhos', 'Maggi', 'Zanatta', 'Bortolini', 'Schmidt', 'Becker', 'Rezende',
    'Guimarães', 'Tavares', 'Siqueira', 'Bittencourt', 'Fagundes', 'Medeiros', 'Amaral', 'Vasconcelos',
    'Peixoto', 'Lacerda', 'Monteiro', 'Sampaio', 'Arruda', 'Cunha', 'Reis', 'Franco', 'Meirelles', 'Pacheco']),
  -- The last surname, sometimes with its particle.
  ('ultimo', ARRAY['Silva', 'da Silva', 'Santos', 'dos Santos', 'Oliveira', 'de Oliveira', 'Souza', 'de Souza',
    'Pereira', 'Costa', 'da Costa', 'Rocha', 'da Rocha', 'Almeida', 'de Almeida', 'Lima', 'Ferreira', 'Carvalho',
    'de Carvalho', 'Gomes', 'Ribeiro', 'Martins', 'Alves', 'Rodrigues', 'Barbosa', 'Moraes', 'de Moraes',
    'Cunha', 'da Cunha', 'Reis', 'dos Reis', 'Junqueira', 'Arruda', 'de Arruda', 'Fagundes', 'Amaral', 'do Amaral',
    'Nascimento', 'do Nascimento', 'Andrade', 'de Andrade', 'Queiroz', 'de Queiroz', 'Brandão', 'Prado', 'do Prado',
    'Vasconcelos', 'Campos', 'Borges', 'Mendes', 'Machado', 'Teixeira', 'Zanatta', 'Schmidt', 'Maggi']),
  ('sufixo', ARRAY['Filho', 'Júnior', 'Neto', 'Sobrinho']),
  -- What a farm is called after its kind ("Fazenda Santa Rita"); also the companies' trade words.
  ('lugar', ARRAY['Santa Rita', 'Boa Esperança', 'São João', 'Santa Fé', 'Boa Vista', 'Bela Vista', 'Três Irmãos',
    'Santa Maria', 'São José', 'Água Limpa', 'Rio Verde', 'Santo Antônio', 'Primavera', 'Paraíso',
    'Nossa Senhora Aparecida', 'Recanto', 'Barreiro', 'Cachoeira', 'Ponte Alta', 'Sete Lagoas', 'Campo Alegre',
    'Estrela do Sul', 'Vale do Araguaia', 'Serra Dourada', 'Pantanal', 'Buriti', 'Ipê Amarelo', 'Jatobá',
    'Aroeira', 'Pau d''Alho', 'Bom Jardim', 'Morro Alto', 'Capão Bonito', 'São Sebastião', 'Santa Luzia',
    'Santa Clara', 'Sossego', 'Dois Irmãos', 'Mata Velha', 'Lagoa Seca', 'Retiro', 'Ouro Verde', 'Terra Nova',
    'Novo Horizonte', 'Santa Helena', 'Bom Sucesso', 'Esperança', 'Alvorada', 'Santa Bárbara', 'São Francisco',
    'Palmeiras', 'Cerradão', 'Córrego Fundo', 'Invernada', 'Rio Claro', 'Vitória', 'Boa Sorte', 'Flor do Campo',
    'Itaquerê', 'Piracema', 'Taquaral', 'Guariroba', 'Mangabeira', 'Canaã', 'Serra Azul', 'Santa Cruz',
    'Bom Retiro', 'Porto Alegre', 'Pontal', 'Beira Rio']),
  ('tipo_fazenda', ARRAY['Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda',
    'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Fazenda', 'Sítio', 'Sítio', 'Sítio', 'Estância',
    'Estância', 'Chácara', 'Rancho']),
  ('cidade', ARRAY['Cáceres', 'Rondonópolis', 'Barra do Garças', 'Cuiabá', 'Sinop', 'Tangará da Serra',
    'Juína', 'Água Boa', 'Rio Verde', 'Jataí', 'Mineiros', 'Goiânia', 'Porangatu', 'São Miguel do Araguaia']);

-- One in five entities is a company: cattle companies, carriers, traders and co-operatives; the
-- others are people. Carriers are the companies whose pattern is 3.
CREATE TEMP TABLE entidade_gerada AS
SELECT e, CASE WHEN e % 5 = 0 THEN pg_temp.sorteio(e, 1, 6) ELSE 0 END AS empresa
  FROM generate_series(1, 100000) e;

CREATE FUNCTION pg_temp.palavra(lista text, n bigint, k integer) RETURNS text
  LANGUAGE sql STABLE STRICT
AS $$ SELECT pg_temp.escolhe(n, k, (SELECT palavras FROM nomes WHERE nomes.lista = $1)) $$;

INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, ativa)
SELECT g.e, g.e,
       CASE g.empresa
         WHEN 0 THEN
           -- A person: one or two first names, a surname or two, maybe a "Filho".
           pg_temp.palavra(CASE WHEN pg_temp.sorteio(g.e, 2, 10) <= 7 THEN 'homem' ELSE 'mulher' END, g.e, 3)
           || CASE WHEN pg_temp.sorteio(g.e, 4, 10) <= 4
                   THEN ' ' || pg_temp.palavra(CASE WHEN pg_temp.sorteio(g.e, 2, 10) <= 7 THEN 'homem' ELSE 'mulher' END, g.e, 5)
                   ELSE '' END
           || CASE WHEN pg_temp.sorteio(g.e, 6, 10) <= 7 THEN ' ' || pg_temp.palavra('sobrenome', g.e, 7) ELSE '' END
           || ' ' || pg_temp.palavra('ultimo', g.e, 8)
           || CASE WHEN pg_temp.sorteio(g.e, 9, 20) = 1 AND pg_temp.sorteio(g.e, 2, 10) <= 7
                   THEN ' ' || pg_temp.palavra('sufixo', g.e, 10) ELSE '' END
         WHEN 1 THEN 'Agropecuária ' || pg_temp.palavra('lugar', g.e, 11) || ' Ltda'
         WHEN 2 THEN pg_temp.palavra('sobrenome', g.e, 12) || ' & ' || pg_temp.palavra('sobrenome', g.e, 13)
                     || ' Agropecuária Ltda'
         WHEN 3 THEN 'Transportes ' || pg_temp.palavra('sobrenome', g.e, 14) || ' Ltda'
         WHEN 4 THEN pg_temp.palavra('sobrenome', g.e, 15) || ' Comércio de Gado Ltda'
         WHEN 5 THEN 'Agro ' || pg_temp.palavra('lugar', g.e, 16) || ' S/A'
         ELSE 'Cooperativa Agropecuária de ' || pg_temp.palavra('cidade', g.e, 17)
       END,
       CASE WHEN g.empresa = 0 THEN NULL ELSE pg_temp.palavra('sobrenome', g.e, 18) || ' Agro' END,
       CASE WHEN g.empresa = 0
            THEN regexp_replace(pg_temp.digitos(g.e, 19, 11), '^(\d{3})(\d{3})(\d{3})(\d{2})$', '\1.\2.\3-\4')
            ELSE regexp_replace(pg_temp.digitos(g.e, 19, 8) || '0001' || pg_temp.digitos(g.e, 20, 2),
                                '^(\d{2})(\d{3})(\d{3})(\d{4})(\d{2})$', '\1.\2.\3/\4-\5') END,
       CASE WHEN g.e % 50 = 0 THEN 0 ELSE 1 END
  FROM entidade_gerada g;

-- Roles: everyone who owns a farm and every person is a producer; the carriers are carriers.
INSERT INTO zelta_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (1, 1, 'Cliente'), (2, 2, 'Fornecedor'), (3, 3, 'Transportadora'), (4, 4, 'Funcionário'), (5, 5, 'Pecuarista'),
  (6, 6, 'Assessor');
SELECT setval('zelta_ven.sq_tipo_entidade', 6);
INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT g.e, 5 FROM entidade_gerada g
 WHERE g.empresa <> 3 OR g.e IN (SELECT (p * 7) % 100000 + 1 FROM generate_series(1, 30000) p)
UNION ALL SELECT g.e, 3 FROM entidade_gerada g WHERE g.empresa = 3
UNION ALL SELECT g.e, 2 FROM entidade_gerada g WHERE g.empresa IN (1, 2, 4, 5, 6)
UNION ALL SELECT g.e, 6 FROM entidade_gerada g WHERE g.empresa = 0 AND g.e % 97 = 0;
INSERT INTO zelta_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)
SELECT row_number() OVER (ORDER BY g.e), g.e, n.nome
  FROM entidade_gerada g JOIN zelta_ven.entidade n ON n.id_entidade = g.e
 WHERE g.empresa = 3;
SELECT setval('zelta_ven.sq_transportadora', (SELECT max(sequencial_transportadora) FROM zelta_ven.transportadora)::bigint);
-- Truck drivers are employees of the plant (as the receipts record them), each an entity of his own.
INSERT INTO zelta_rh.funcionario (codigo_funcionario, id_entidade, nome, situacao)
SELECT d, g.e, n.nome, CASE WHEN d % 25 = 0 THEN 'I' ELSE 'A' END
  FROM (SELECT row_number() OVER (ORDER BY e) AS d, e FROM entidade_gerada WHERE empresa = 0 AND e % 41 = 0) g
  JOIN zelta_ven.entidade n ON n.id_entidade = g.e;

INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, cnpj_propriedade,
       inscricao_produtor, endereco, numero, telefone)
SELECT p,
       pg_temp.palavra('tipo_fazenda', p, 21) || ' ' || pg_temp.palavra('lugar', p, 22)
       || CASE pg_temp.sorteio(p, 23, 20) WHEN 1 THEN ' II' WHEN 2 THEN ' III' WHEN 3 THEN ' Reunidas' ELSE '' END,
       (p * 7) % 100000 + 1, lpad((78000000 + (p % 5000) + 1)::text, 8, '0'),
       CASE WHEN pg_temp.sorteio(p, 24, 10) = 1 THEN (pg_temp.digitos(p, 25, 8) || '0001' || pg_temp.digitos(p, 26, 2))::numeric END,
       CASE WHEN p % 2 = 0 THEN '13.' ELSE '10.' END
         || regexp_replace(pg_temp.digitos(p, 27, 7), '^(\d{3})(\d{3})(\d)$', '\1.\2-\3'),
       CASE pg_temp.sorteio(p, 28, 3)
         WHEN 1 THEN 'Rodovia ' || CASE WHEN p % 2 = 0 THEN 'MT-' ELSE 'GO-' END || (100 + p % 300) || ', Km ' || (p % 90 + 3)
         WHEN 2 THEN 'Estrada Vicinal ' || pg_temp.palavra('lugar', p, 29)
         ELSE 'Zona Rural' END,
       CASE WHEN pg_temp.sorteio(p, 30, 3) = 1 THEN (p % 2000 + 1)::text ELSE 's/n' END,
       '(' || CASE WHEN p % 2 = 0 THEN '65' ELSE '64' END || ') 9' || pg_temp.digitos(p, 31, 4) || '-' || pg_temp.digitos(p, 32, 4)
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
-- weighing (gross, tare, net) and, on the day before, the document check of its order. Of the
-- orders still open (tomorrow's), every other one already has its two trucks received, receipts
-- not yet closed: what a receiving clerk works on.
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, id_pesagem_gado, conferente, data_emissao, data_embarque, data_chegada,
       placa_caminhao, uf_placa, km_recebimento, data_fechamento, usuario_fechamento)
SELECT o.id_ordem_compra_gado * 2 + t - 1, o.id_ordem_compra_gado, o.id_propriedade_rural, o.id_entidade_proprietario,
       o.id_ordem_compra_gado * 2 + t - 1, 'conferente', o.data_abate - interval '1 day',
       o.data_abate - interval '16 hours', o.data_abate - interval '10 hours', 'ABC1D23', 'MT', 120,
       CASE WHEN o.data_abate <= current_date THEN o.data_abate END, CASE WHEN o.data_abate <= current_date THEN 'conferente' END
  FROM zelta_pec.ordem_compra_gado o, generate_series(1, 2) t
 WHERE (o.situacao = 'RE' OR (o.data_abate > current_date AND o.id_ordem_compra_gado % 2 = 0))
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
       setval('zelta_pec.sq_pesagem_gado', (SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado)::bigint),
       setval('zelta_pec.sq_item_recebimento_gado',
              (SELECT max(id_item_recebimento_gado) FROM zelta_pec.item_recebimento_gado)::bigint);

SET session_replication_role = origin;
ANALYZE;
