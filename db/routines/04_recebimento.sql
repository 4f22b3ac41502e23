-- Packages PKG_RECEBIMENTO_GADO, PKG_ITEM_RECEBIMENTO_GADO and PKG_NOTA_FISCAL_PRODUTOR: closing and
-- reopening an order's receipt, and the items created automatically.

-- FECHAR_REABRIR_RECEBIMENTO_OC: closes ("F") or reopens ("R") the receipt of a purchase order.
-- Closing stamps every receipt of the order and the order itself with the closing date and user
-- and makes the order "RE" (received). Reopening clears those stamps and sends the order back to
-- the state the receiving list shows for its company: "AP" when the company approves its orders
-- (PARAMETROS.APROVACAO_ORDEM_COMPRA = 1), "FE" otherwise. The order row is locked for the change.
-- It runs with its owner's rights: the closing stamps are written only here (the module's role
-- may not write them), and the guard that keeps a closed receipt closed lets this routine pass.
-- The stamp's user is the login that closed (session_user).
CREATE OR REPLACE FUNCTION zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(
    p_id_ordem_compra_gado numeric, p_operacao text)
  RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_operacao  text := upper(trim(p_operacao));
  v_situacao  text;
  v_empresa   numeric;
  v_aprovacao numeric;
  v_agora     timestamp(0) := localtimestamp(0);
BEGIN
  IF v_operacao IS NULL OR v_operacao NOT IN ('F', 'R') THEN
    RAISE EXCEPTION 'Operação "%" inválida: informe F para fechar ou R para reabrir o recebimento.',
      coalesce(p_operacao, '');
  END IF;

  SELECT o.situacao, o.codigo_empresa INTO v_situacao, v_empresa
    FROM zelta_pec.ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Compra % não encontrada.', coalesce(trim_scale(p_id_ordem_compra_gado)::text, '(vazia)');
  END IF;

  IF v_operacao = 'F' THEN
    IF v_situacao = 'RE' THEN
      RAISE EXCEPTION 'O recebimento da Ordem de Compra % já está fechado.', trim_scale(p_id_ordem_compra_gado);
    END IF;
    IF v_situacao NOT IN ('AP', 'FE') THEN
      RAISE EXCEPTION 'A Ordem de Compra % está %: só é possível fechar o recebimento de ordens aprovadas ou fechadas.',
        trim_scale(p_id_ordem_compra_gado), zelta_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado r
                    WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
      RAISE EXCEPTION 'A Ordem de Compra % não possui recebimento de gado para fechar.', trim_scale(p_id_ordem_compra_gado);
    END IF;

    UPDATE zelta_pec.recebimento_gado r
       SET data_fechamento = v_agora, usuario_fechamento = session_user
     WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado;
    UPDATE zelta_pec.ordem_compra_gado o
       SET situacao = 'RE', data_fechamento = v_agora, usuario_fechamento = session_user
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado;
  ELSE
    IF v_situacao <> 'RE' THEN
      RAISE EXCEPTION 'O recebimento da Ordem de Compra % não está fechado.', trim_scale(p_id_ordem_compra_gado);
    END IF;
    SELECT p.aprovacao_ordem_compra INTO v_aprovacao
      FROM zelta_pec.parametros p
     WHERE p.codigo_empresa = v_empresa;

    UPDATE zelta_pec.recebimento_gado r
       SET data_fechamento = NULL, usuario_fechamento = NULL
     WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado;
    UPDATE zelta_pec.ordem_compra_gado o
       SET situacao = CASE WHEN coalesce(v_aprovacao, 0) = 1 THEN 'AP' ELSE 'FE' END,
           data_fechamento = NULL, usuario_fechamento = NULL
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado;
  END IF;
END;
$$;

-- INSERIR_ITENS_AUTOMATICO: fills a receipt with the order's species. For every species bought on
-- the order and not yet in the receipt, one receipt item with the heads still to receive (bought
-- minus already received on the order's receipts, never below 0) and the species' default breed
-- (null when it has none). Keys come from zelta_pec.sq_item_recebimento_gado. Returns the number of
-- items created.
-- Two workstations filling receipts of one order at once take turns on the order row: the second
-- waits for the first to commit and then sees its items (none twice on a receipt) and its heads
-- (the heads still to receive are counted once).
CREATE OR REPLACE FUNCTION zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(
    p_id_ordem_compra_gado numeric, p_id_recebimento_gado numeric)
  RETURNS integer
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_ordem      numeric;
  v_fechamento timestamp;
  v_inseridos  integer;
BEGIN
  PERFORM 1 FROM zelta_pec.ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR UPDATE;
  SELECT r.id_ordem_compra_gado, r.data_fechamento INTO v_ordem, v_fechamento
    FROM zelta_pec.recebimento_gado r
   WHERE r.id_recebimento_gado = p_id_recebimento_gado;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Recebimento % não encontrado.', coalesce(trim_scale(p_id_recebimento_gado)::text, '(vazio)');
  END IF;
  IF v_ordem IS DISTINCT FROM p_id_ordem_compra_gado THEN
    RAISE EXCEPTION 'O Recebimento % não pertence à Ordem de Compra %.',
      trim_scale(p_id_recebimento_gado), coalesce(trim_scale(p_id_ordem_compra_gado)::text, '(vazia)');
  END IF;
  IF v_fechamento IS NOT NULL THEN
    RAISE EXCEPTION 'O Recebimento % está fechado: não é possível incluir itens.', trim_scale(p_id_recebimento_gado);
  END IF;

  INSERT INTO zelta_pec.item_recebimento_gado
         (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade)
  SELECT nextval('zelta_pec.sq_item_recebimento_gado'), p_id_recebimento_gado, c.id_especie_gado,
         e.id_raca_padrao,
         greatest(c.comprada - coalesce((SELECT sum(ir.quantidade)
                                           FROM zelta_pec.recebimento_gado r
                                           JOIN zelta_pec.item_recebimento_gado ir
                                             ON ir.id_recebimento_gado = r.id_recebimento_gado
                                          WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
                                            AND ir.id_especie_gado = c.id_especie_gado), 0), 0)
    FROM (SELECT i.id_especie_gado, sum(i.quantidade) AS comprada, min(i.id_item_ordem_compra_gado) AS primeiro
            FROM zelta_pec.item_ordem_compra_gado i
           WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado
           GROUP BY i.id_especie_gado) c
    JOIN zelta_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
   WHERE NOT EXISTS (SELECT 1 FROM zelta_pec.item_recebimento_gado ir
                      WHERE ir.id_recebimento_gado = p_id_recebimento_gado
                        AND ir.id_especie_gado = c.id_especie_gado)
   ORDER BY c.primeiro;
  GET DIAGNOSTICS v_inseridos = ROW_COUNT;
  RETURN v_inseridos;
END;
$$;

-- INSERIR_ITENS_NOTA_AUTOMATICO: fills a producer invoice with the heads received. The heads come
-- from the given receipt; with no receipt (null or 0) from the invoice's own receipt, or else from
-- every receipt of the invoice's order whose supplier is the invoice's producer. One line per
-- species not yet on the invoice, with the heads received and their value at the order's price per
-- head for the species (0 when the order has no price); ICMS starts at 0. Keys come from
-- zelta_pec.sq_item_nota_fiscal_produtor. Returns the number of lines created.
CREATE OR REPLACE FUNCTION zelta_pec.pkg_nota_fiscal_produtor__inserir_itens_nota_automatico(
    p_id_recebimento_gado numeric, p_id_nota_fiscal_produtor numeric)
  RETURNS integer
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_nota       zelta_pec.nota_fiscal_produtor%ROWTYPE;
  v_recebimento numeric := nullif(p_id_recebimento_gado, 0);
  v_inseridos  integer;
BEGIN
  SELECT * INTO v_nota
    FROM zelta_pec.nota_fiscal_produtor n
   WHERE n.id_nota_fiscal_produtor = p_id_nota_fiscal_produtor;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota Fiscal do Produtor % não encontrada.', coalesce(trim_scale(p_id_nota_fiscal_produtor)::text, '(vazia)');
  END IF;

  v_recebimento := coalesce(v_recebimento, v_nota.id_recebimento_gado);
  IF v_recebimento IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM zelta_pec.recebimento_gado r
        WHERE r.id_recebimento_gado = v_recebimento
          AND r.id_ordem_compra_gado = v_nota.id_ordem_compra_gado) THEN
    RAISE EXCEPTION 'O Recebimento % não pertence à Ordem de Compra % da Nota Fiscal %.',
      trim_scale(v_recebimento), trim_scale(v_nota.id_ordem_compra_gado), trim_scale(p_id_nota_fiscal_produtor);
  END IF;

  INSERT INTO zelta_pec.item_nota_fiscal_produtor
         (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade, valor,
          base_calculo_icms, aliquota_icms, valor_icms)
  SELECT nextval('zelta_pec.sq_item_nota_fiscal_produtor'), p_id_nota_fiscal_produtor, x.id_especie_gado,
         x.quantidade,
         round(x.quantidade * coalesce((SELECT sum(io.quantidade * io.valor_unitario) / nullif(sum(io.quantidade), 0)
                                          FROM zelta_pec.item_ordem_compra_gado io
                                         WHERE io.id_ordem_compra_gado = v_nota.id_ordem_compra_gado
                                           AND io.id_especie_gado = x.id_especie_gado), 0), 2),
         0, 0, 0
    FROM (SELECT ir.id_especie_gado, sum(ir.quantidade) AS quantidade
            FROM zelta_pec.recebimento_gado r
            JOIN zelta_pec.item_recebimento_gado ir ON ir.id_recebimento_gado = r.id_recebimento_gado
           WHERE r.id_ordem_compra_gado = v_nota.id_ordem_compra_gado
             AND (   r.id_recebimento_gado = v_recebimento
                  OR (v_recebimento IS NULL
                      AND coalesce(r.id_entidade_proprietario, v_nota.id_entidade) = v_nota.id_entidade))
           GROUP BY ir.id_especie_gado
          HAVING sum(ir.quantidade) > 0) x
   WHERE NOT EXISTS (SELECT 1 FROM zelta_pec.item_nota_fiscal_produtor i
                      WHERE i.id_nota_fiscal_produtor = p_id_nota_fiscal_produtor
                        AND i.id_especie_gado = x.id_especie_gado)
   ORDER BY x.id_especie_gado;
  GET DIAGNOSTICS v_inseridos = ROW_COUNT;
  RETURN v_inseridos;
END;
$$;
