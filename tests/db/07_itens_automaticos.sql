-- Items created automatically: receipt items from the order, invoice lines from the receipts.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Abate', 'M');
INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'Produtor da ordem'), (2, 2, 'Outro fornecedor');
INSERT INTO zelta_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 10, 'Nelore'), (2, 20, 'Angus');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, id_raca_padrao) VALUES
  (1, 'Boi', 'M', 1), (2, 'Vaca', 'F', 2), (3, 'Novilha', 'F', NULL), (4, 'Touro', 'M', NULL);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao) VALUES
  (10, 1, 1, '2025-05-02', 'AP'), (20, 1, 1, '2025-05-02', 'AP');
-- Order 10: Boi bought in two lines (30 at 5000 and 10 at 5600), Vaca 12, Novilha 8.
INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, valor_unitario) VALUES
  (10, 1, 30, 5000.00), (10, 2, 12, 3800.00), (10, 1, 10, 5600.00), (10, 3, 8, 3500.00),
  (20, 4, 2, 6000.00);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario) VALUES
  (100, 10, 1), (101, 10, 1), (102, 10, 2), (200, 20, 1);
-- Truck 100 already brought 25 bois and 15 vacas (more than bought).
INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, id_raca, quantidade) VALUES
  (100, 1, 1, 25), (100, 2, 1, 15);
SELECT setval('zelta_pec.sq_item_recebimento_gado', 500);

DO $$
DECLARE
  n integer;
  v text;
BEGIN
  n := zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(10, 101);
  ASSERT n = 3, 'deveria criar 3 itens (um por espécie), criou ' || n;
  SELECT string_agg(format('%s:%s:%s', id_especie_gado, coalesce(id_raca::text, '-'), quantidade), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 101;
  -- Boi: 40 bought - 25 received = 15, default breed Nelore; Vaca: 12 - 15 -> 0, Angus; Novilha: 8, no breed.
  ASSERT v = '1:1:15 2:2:0 3:-:8', 'itens do recebimento 101: ' || v;
  ASSERT (SELECT min(id_item_recebimento_gado) FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 101) > 500,
    'as chaves devem vir de zelta_pec.sq_item_recebimento_gado';

  -- Calling again adds nothing; a species already typed by the user is left alone.
  ASSERT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(10, 101) = 0, 'segunda chamada duplicou itens';
  INSERT INTO zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (102, 3, 4);
  -- Truck 102: everything bought of Boi and Vaca has arrived already, so they come with 0 heads.
  ASSERT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(10, 102) = 2, 'recebimento 102: só Boi e Vaca';
  SELECT string_agg(format('%s:%s', id_especie_gado, quantidade), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 102;
  ASSERT v = '1:0 2:0 3:4', 'itens do recebimento 102: ' || v;
  ASSERT (SELECT quantidade FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 102 AND id_especie_gado = 3) = 4,
    'a quantidade digitada não pode mudar';
END $$;

DO $$
DECLARE
  c record;
  v_msg text;
BEGIN
  UPDATE zelta_pec.recebimento_gado SET data_fechamento = localtimestamp WHERE id_recebimento_gado = 200;
  FOR c IN SELECT * FROM (VALUES
      (10, 999, 'Recebimento 999 não encontrado.'),
      (20, 101, 'O Recebimento 101 não pertence à Ordem de Compra 20.'),
      (20, 200, 'O Recebimento 200 está fechado: não é possível incluir itens.')) AS t(ordem, recebimento, mensagem)
  LOOP
    v_msg := NULL;
    BEGIN
      PERFORM zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(c.ordem, c.recebimento);
    EXCEPTION WHEN raise_exception THEN v_msg := SQLERRM;
    END;
    ASSERT v_msg IS NOT DISTINCT FROM c.mensagem, format('(%s, %s): %s', c.ordem, c.recebimento, coalesce(v_msg, 'não falhou'));
  END LOOP;
END $$;

-- Invoice lines. Receipts of order 10 now: 100 (producer 1) Boi 25, Vaca 15; 101 (producer 1)
-- Boi 15, Vaca 0, Novilha 8; 102 (another supplier) Boi 0, Vaca 0, Novilha 4.
INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_recebimento_gado, id_entidade,
                                            codigo_natureza_operacao, numero_nota_fiscal_produtor) VALUES
  (1, 10, NULL, 1, 1101, 501),   -- producer's invoice for the whole order
  (2, 10, NULL, 2, 1101, 502),   -- the other supplier's invoice
  (3, 10, 100,  1, 1101, 503),   -- invoice of truck 100
  (4, 10, NULL, 1, 1101, 504),   -- invoice of truck 101 given by the caller
  (5, 20, NULL, 1, 1101, 505);   -- order 20 has no received heads

DO $$
DECLARE
  v text;
BEGIN
  -- Receipt 0 (the screen's "none"): every receipt of the order from the invoice's producer; value
  -- at the order's average price per head of the species (Boi: (30*5000 + 10*5600) / 40 = 5150).
  ASSERT zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(0, 1) = 3, 'nota 1: três espécies';
  SELECT string_agg(format('%s:%s:%s:%s', id_especie_gado, quantidade, valor, valor_icms), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 1;
  ASSERT v = '1:40:206000.00:0.00 2:15:57000.00:0.00 3:8:28000.00:0.00', 'itens da nota 1: ' || v;

  -- The other supplier's invoice gets only its own heads; species with no head get no line.
  ASSERT zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(NULL, 2) = 1, 'nota 2: só a Novilha do outro fornecedor';
  SELECT string_agg(format('%s:%s', id_especie_gado, quantidade), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 2;
  ASSERT v = '3:4', 'itens da nota 2: ' || v;

  -- The invoice's own receipt, then a receipt given by the caller.
  PERFORM zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(0, 3);
  SELECT string_agg(format('%s:%s', id_especie_gado, quantidade), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 3;
  ASSERT v = '1:25 2:15', 'itens da nota 3: ' || v;
  PERFORM zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(101, 4);
  SELECT string_agg(format('%s:%s', id_especie_gado, quantidade), ' ' ORDER BY id_especie_gado) INTO v
    FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 4;
  ASSERT v = '1:15 3:8', 'itens da nota 4: ' || v;

  ASSERT zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(0, 1) = 0, 'segunda chamada duplicou linhas';
  ASSERT zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(0, 5) = 0, 'ordem sem cabeças recebidas';

  BEGIN
    PERFORM zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(0, 99);
    ASSERT false, 'nota inexistente deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Nota Fiscal do Produtor 99 não encontrada.', SQLERRM;
  END;
  BEGIN
    PERFORM zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(200, 1);
    ASSERT false, 'recebimento de outra ordem deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'O Recebimento 200 não pertence à Ordem de Compra 10 da Nota Fiscal 1.', SQLERRM;
  END;
END $$;
